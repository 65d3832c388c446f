// Writes pictures of the stunt props to a folder, drawn offscreen from the prop park
// (content/courses/props.json):
//   prop_shots docs/
// props-park.png (down the road from the start), props-walls.png (CreateWall's wall, the
// sliding barrier and the brick wall), props-ring.png (the spinning sign, the crate, the
// ring and the fan), props-pendulum.png (the pendulum mid-swing, the boulder and the gold
// ring), props-crate.png (the crate just broken) and props-released.png (the props after
// their triggers: the wall knocked down, the ring swung, the lift gone).
#include <cstdio>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/common/ContentFolder.h"
#include "game/level/CourseFile.h"
#include "game/level/CourseProps.h"
#include "game/level/MovingSphere.h"
#include "game/level/PlayEffects.h"
#include "game/level/RotateAngle.h"
#include "game/level/Wallsetup.h"
#include "game/level/moveObject2.h"
#include "game/scenes/CourseBuilder.h"
#include "game/scenes/CourseMaterials.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/StuntProps.h"
#include "packages/tween/TweenSystem.h"

namespace {

using engine::SceneObject;
using glm::vec3;

constexpr float kFrame = 1.f / 50.f;

void run(engine::Engine& e, float seconds) {
  for (int i = 0; i < int(seconds / kFrame); ++i) e.frame(kFrame);
}

void shoot(engine::Engine& e, engine::RenderModule& module, const std::string& file, vec3 from, vec3 at) {
  engine::Transform& cam = e.runtime().find("Camera")->transform();
  cam.setPosition(from);
  cam.lookAt(at);
  module.requestScreenshot(file);
  e.frame(kFrame);
  std::printf("wrote %s\n", file.c_str());
}

// What the vehicle's triggers would do on the way through, each volume by its tag.
void passEveryTrigger(SceneObject& park) {
  std::vector<engine::Collider*> colliders;
  park.getAllInChildren(colliders);
  for (engine::Collider* c : colliders) {
    if (!c->isTrigger()) continue;
    SceneObject& v = c->object();
    if (auto* wall = v.get<game::Wallsetup>()) wall->Enableallbricks();
    if (auto* ball = v.get<game::MovingSphere>()) ball->EnableMovement();
    if (auto* crate = v.get<game::PlayEffects>()) crate->playwoodeneffect();
    if (SceneObject* parent = v.parent()) {
      if (auto* ring = parent->get<game::RotateAngle>()) ring->RotateObj();
      if (v.tag() == "MovingObj")
        if (auto* lift = parent->get<game::moveObject2>()) lift->move1();
    }
  }
}

// A heavy ball rolled into the brick wall, as a vehicle would hit it.
void rollInto(const vec3& from, const vec3& velocity) {
  SceneObject& ball = SceneObject::create("Wrecker");
  ball.transform().setPosition(from);
  ball.transform().setLocalScale(vec3(1.6f));
  ball.add<engine::SphereCollider>();
  ball.add<engine::MeshRenderer>(engine::Primitive::Sphere, *game::CourseMaterials::find("darkMetal", vec3(1.6f)));
  auto& body = ball.add<engine::RigidBody>();
  body.setMass(400.f);
  body.setVelocity(velocity);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: prop_shots FOLDER\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  engine::Engine e;
  engine::Window::Options options;
  options.mode = engine::RenderMode::Offscreen;
  options.width = 640;
  options.height = 360;
  auto module = engine::RenderModule::install(e, options);
  if (!module) {
    std::fprintf(stderr, "prop_shots: %s\n", module.error().c_str());
    return 1;
  }
  e.addModule<engine::PhysicsWorld>();
  e.addModule<tween::TweenSystem>(e.time());
  game::defineScenes(e.scenes(), e.templates());
  const auto file = game::CourseFile::load(game::contentPath("courses/props.json"));
  if (!file) {
    std::fprintf(stderr, "prop_shots: %s\n", file.error().c_str());
    return 1;
  }
  game::CourseProps props;
  game::addStuntProps(props);
  SceneObject* park = nullptr;
  e.scenes().define({"PropPark", 10, [&] { park = &game::CourseBuilder(props).build(*file); }, {}});
  e.scenes().load("PropPark");
  e.frame(kFrame);
  SceneObject& cam = SceneObject::create("Camera");
  auto& camera = cam.add<engine::Camera>();
  camera.fieldOfView = 50.f;
  camera.farClip = 400.f;
  if (auto car = e.templates().create("Vehicles/Car1", file->spawn.position + vec3(0.f, 0.f, -2.f),
                                      glm::quat(1.f, 0.f, 0.f, 0.f));
      !car)
    std::fprintf(stderr, "prop_shots: no car: %s\n", car.error().c_str());
  run(e, 1.4f);  // the sliding barrier sets off, the pendulum swings towards the middle

  shoot(e, **module, folder + "props-park.png", {-6.f, 5.f, -38.f}, {2.f, 0.5f, 4.f});
  shoot(e, **module, folder + "props-walls.png", {-6.f, 3.2f, -12.f}, {1.5f, 0.8f, 10.f});
  shoot(e, **module, folder + "props-ring.png", {-10.f, 4.f, 18.f}, {1.f, 3.f, 42.f});
  shoot(e, **module, folder + "props-pendulum.png", {-9.f, 5.f, 98.f}, {0.f, 4.f, 122.f});

  passEveryTrigger(*park);
  rollInto({0.f, 1.f, 17.f}, {0.f, 0.f, 14.f});
  run(e, 0.24f);  // the splinters are in the air
  shoot(e, **module, folder + "props-crate.png", {-1.f, 2.f, 27.f}, {1.8f, 1.5f, 32.f});
  run(e, 0.4f);
  shoot(e, **module, folder + "props-released.png", {-8.f, 4.5f, 12.f}, {1.f, 1.5f, 34.f});
  return 0;
}
