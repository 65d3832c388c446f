// Writes pictures of the showroom's vehicles to a folder, drawn offscreen:
//   vehicle_shots docs/
// vehicles-all.png (all 35 in showroom order, five rows of seven, front left), six
// close-ups vehicle-<name>.png, vehicle-dent.png (a car after a head-on hit on a wall)
// and vehicle-controls.png (the bike's on-screen controls over a close-up).
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/common/ContentFolder.h"
#include "game/menus/VehicleCatalogue.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/VehicleControls.h"
#include "packages/carphysics/CarController.h"

namespace {

using engine::SceneObject;

// Every frame advances the engine by this fixed time, so the frame counts below are times: 50
// frames are one second, 100 are two.
constexpr float kStep = 1.f / 50.f;

// Builds the set as the Showroom scene's callback: sky, fog, sun and ground. The camera is not
// part of it; main adds that after the scene has loaded.
void stage() {
  SceneObject& world = SceneObject::create("World");
  auto& env = world.add<engine::Environment>();
  env.skyTop = {0.24f, 0.56f, 0.87f};
  env.skyHorizon = {0.75f, 0.89f, 1.f};
  env.fogStart = 80.f;
  env.fogEnd = 400.f;
  SceneObject& sun = SceneObject::create("Sun");
  sun.transform().setEulerAngles({55.f, 35.f, 0.f});
  sun.add<engine::Light>(engine::Light::Type::Directional, glm::vec3(1.f, 0.95f, 0.84f), 0.9f);
  SceneObject& floor = SceneObject::create("Floor");
  floor.setTag("street");
  // A box 1 m thick, centred half a metre down, has its top at y = 0, the height at which the
  // paving is drawn.
  floor.transform().setPosition({0.f, -0.5f, 0.f});
  floor.add<engine::BoxCollider>(glm::vec3(400.f, 1.f, 400.f));
  SceneObject& paving = SceneObject::create("Paving");
  paving.transform().setLocalScale({400.f, 1.f, 400.f});
  paving.add<engine::MeshRenderer>(engine::Primitive::Plane, engine::Material({0.42f, 0.44f, 0.47f, 1.f}));
}

// Drops a vehicle in from half a metre above `at`, turned by `yaw` degrees about the vertical, so
// frames must run before it stands on its wheels. Returns null, after a message, when there is no
// such template.
SceneObject* spawn(engine::Engine& e, const std::string& name, glm::vec3 at, float yaw) {
  auto made = e.templates().create("Vehicles/" + name, at + glm::vec3(0.f, 0.5f, 0.f),
                                   glm::angleAxis(glm::radians(yaw), glm::vec3(0.f, 1.f, 0.f)));
  if (!made) {
    std::fprintf(stderr, "vehicle_shots: no template for %s\n", name.c_str());
    return nullptr;
  }
  return *made;
}

// Needs an object named "Camera" to exist. The camera is moved and the picture requested before
// the frame that draws it, and that frame also moves the physics on by one step.
void shoot(engine::Engine& e, engine::RenderModule& module, const std::string& file, glm::vec3 from, glm::vec3 at) {
  engine::Transform& cam = e.runtime().find("Camera")->transform();
  cam.setPosition(from);
  cam.lookAt(at);
  module.requestScreenshot(file);
  e.frame(kStep);
  std::printf("wrote %s\n", file.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vehicle_shots FOLDER\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  engine::Engine e;
  engine::Window::Options options;
  options.mode = engine::RenderMode::Offscreen;
  options.width = 1600;
  options.height = 900;
  auto module = engine::RenderModule::install(e, options);
  if (!module) {
    std::fprintf(stderr, "vehicle_shots: %s\n", module.error().c_str());
    return 1;
  }
  e.addModule<engine::PhysicsWorld>();
  game::defineScenes(e.scenes(), e.templates());
  const auto catalogue = game::VehicleCatalogue::load(game::contentPath(game::VehicleCatalogue::kFile));

  e.scenes().define({"Showroom", 10, [] { stage(); }, {}});
  e.scenes().load("Showroom");
  e.frame(kStep);
  SceneObject& cam = SceneObject::create("Camera");
  cam.add<engine::Camera>().fieldOfView = 40.f;

  // The line-up: rows of seven, 7.5 m apart, facing the camera's left.
  std::vector<glm::vec3> places;
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    // Column is i % 7 and row is i / 7: vehicle 9 stands in column 2 of row 1, at (15, 0, 9).
    const glm::vec3 at{float(i % 7) * 7.5f, 0.f, float(i / 7) * 9.f};
    // Stored even when the spawn fails, so that places[i] always belongs to catalogue[i] for the
    // close-ups.
    places.push_back(at);
    spawn(e, catalogue[i].name, at, -35.f);
  }
  // A wall ahead of a car of its own, for the dent picture.
  SceneObject& wall = SceneObject::create("Wall");
  wall.transform().setPosition({-30.f, 1.5f, 12.f});
  wall.add<engine::BoxCollider>(glm::vec3(8.f, 3.f, 1.f));
  wall.add<engine::MeshRenderer>(engine::Primitive::Box, engine::Material({0.9f, 0.54f, 0.12f, 1.f}));
  wall.transform().setLocalScale({8.f, 3.f, 1.f});
  SceneObject* dented = spawn(e, "Car17", {-30.f, 0.f, 0.f}, 0.f);
  // Two seconds for all the vehicles to drop and settle before any is driven or photographed.
  for (int i = 0; i < 100; ++i) e.frame(kStep);
  if (dented) {
    auto& body = *dented->get<engine::RigidBody>();
    for (int i = 0; i < 80; ++i) {
      // Set afresh in each of the first 40 steps, so nothing slows the run-up: 16 m/s for 0.8 s is
      // 12.8 m, enough to cover the 12 m to the wall's centre. The other 40 steps let the crash
      // play out.
      if (i < 40) body.setVelocity(dented->transform().forward() * 16.f);
      e.frame(kStep);
    }
    // Back off from the wall, so the dented nose can be seen.
    dented->transform().setPosition({-30.f, dented->transform().position().y, 3.f});
    // Moving the transform does not stop the body, so its leftover speed is cleared here.
    body.setVelocity(glm::vec3(0.f));
    for (int i = 0; i < 30; ++i) e.frame(kStep);
  }

  shoot(e, **module, folder + "vehicles-all.png", {-14.f, 16.f, -22.f}, {22.f, 0.f, 16.f});
  const char* closeUps[] = {"Car1", "Car19", "Car13", "Car3", "Bike7", "Bike9"};
  // A name that is not in the catalogue gets no picture and no message.
  for (const char* name : closeUps)
    for (std::size_t i = 0; i < catalogue.size(); ++i)
      if (catalogue[i].name == name) {
        const glm::vec3 at = places[i];
        const bool bike = game::VehicleCatalogue::isBike(name);
        const float d = bike ? 3.6f : 6.f;
        // The camera offset scales with d, so bikes are seen from nearer: 3.6 gives about (-3.4,
        // 1.4, -2.0), 6 gives (-5.7, 2.3, -3.3).
        shoot(e, **module, folder + "vehicle-" + name + ".png", at + glm::vec3(-d * 0.95f, d * 0.38f, -d * 0.55f),
              at + glm::vec3(0.f, bike ? 0.6f : 0.8f, 0.f));
      }
  {
    const auto canvases = game::VehicleControls::build();
    // Both sets of controls are built together, so the car's is hidden to leave the bike's alone
    // in the picture.
    canvases.car->hide();
    shoot(e, **module, folder + "vehicle-controls.png", places[0] + glm::vec3(-3.4f, 1.4f, -2.f),
          places[0] + glm::vec3(0.f, 0.6f, 0.f));
    // Hidden again, or the controls would cover the dent picture that follows.
    canvases.bike->hide();
  }
  if (dented) {
    const glm::vec3 at = dented->transform().position();
    // The car faces +z, so this looks back at its nose from 5.2 m ahead, between the car and the
    // wall.
    shoot(e, **module, folder + "vehicle-dent.png", at + glm::vec3(-3.2f, 1.8f, 5.2f), at + glm::vec3(0.f, 0.5f, 1.6f));
  }
  return 0;
}
