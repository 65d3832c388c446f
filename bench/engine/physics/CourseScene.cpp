#include "bench/engine/physics/CourseScene.h"

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

namespace physics_bench {
namespace {

using engine::SceneObject;

void floor() {
  SceneObject& f = SceneObject::create("Floor");
  f.transform().setPosition({0.f, -0.5f, 0.f});
  f.add<engine::BoxCollider>(glm::vec3(1000.f, 1.f, 1000.f));
}

std::shared_ptr<engine::TriangleMesh> rampMesh() {
  auto m = std::make_shared<engine::TriangleMesh>();
  m->vertices = {{-2.f, 0.f, 0.f}, {2.f, 0.f, 0.f}, {-2.f, 1.5f, 6.f}, {2.f, 1.5f, 6.f}, {-2.f, 0.f, 6.f}, {2.f, 0.f, 6.f}};
  m->indices = {0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5};
  return m;
}

}  // namespace

float riderTargetSpeed(int step) { return (step / 500) % 2 == 0 ? 5.f : -5.f; }

void TwoWheeler::ride() {
  const float along = glm::dot(body->velocity(), root->transform().forward());
  back->motorTorque = std::clamp((riderTargetSpeed(step++) - along) * 400.f, -600.f, 600.f);
}

void TwoWheeler::recenter() {
  root->transform().setPosition({0.f, 0.45f, 0.f});
  root->transform().setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  body->setVelocity(glm::vec3(0.f));
  body->setAngularVelocity(glm::vec3(0.f));
  step = 0;
}

TwoWheeler buildVehicleAlone() {
  floor();
  TwoWheeler v;
  v.root = &SceneObject::create("Bike");
  v.root->transform().setPosition({0.f, 0.45f, 0.f});
  v.root->add<engine::BoxCollider>(glm::vec3(0.4f, 0.5f, 1.4f), glm::vec3(0.f, 0.35f, 0.f));
  v.body = &v.root->add<engine::RigidBody>();
  v.body->setMass(250.f);
  v.body->setConstraints(engine::BodyConstraints::FreezeRotationZ);
  v.body->setCenterOfMass({0.f, -0.2f, 0.f});
  for (int i = 0; i < 2; ++i) {
    SceneObject& w = SceneObject::create(i == 0 ? "FrontWheel" : "BackWheel", v.root);
    w.setLayer(11);
    w.transform().setLocalPosition({0.f, 0.f, i == 0 ? 0.75f : -0.75f});
    auto& wheel = w.add<engine::WheelCollider>();
    wheel.radius = 0.3f;
    wheel.mass = 1000.f;
    wheel.suspensionDistance = 0.2f;
    wheel.suspensionSpring = {35000.f, 4000.f, 0.5f};
    (i == 0 ? v.front : v.back) = &wheel;
  }
  return v;
}

namespace {

TwoWheeler course(bool bricksAwake) {
  TwoWheeler v = buildVehicleAlone();
  // 300 static colliders spread over the course, away from the vehicle's lane.
  auto ramp = rampMesh();
  for (int i = 0; i < 300; ++i) {
    SceneObject& o = SceneObject::create("Prop");
    const float x = 8.f + float(i % 20) * 12.f;
    const float z = -90.f + float(i / 20) * 12.f;
    o.transform().setPosition({(i % 2 ? x : -x), 0.f, z});
    if (i % 10 == 0) {
      o.add<engine::MeshCollider>(ramp);
    } else if (i % 10 == 1) {
      o.add<engine::BoxCollider>(glm::vec3(4.f, 3.f, 1.f)).setTrigger(true);
    } else {
      o.transform().translate({0.f, 1.f, 0.f}, engine::Space::World);
      o.add<engine::BoxCollider>(glm::vec3(2.f, 2.f, 2.f));
    }
  }
  // A wall of 10 × 10 bricks beside the lane, kept awake as if just hit.
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) {
      SceneObject& brick = SceneObject::create("Brick");
      brick.transform().setPosition({3.f + 0.52f * float(c), 0.125f + 0.25f * float(r), 10.f});
      brick.add<engine::BoxCollider>(glm::vec3(0.5f, 0.25f, 0.25f));
      auto& body = brick.add<engine::RigidBody>();
      body.setMass(2.f);
      body.setSleepingAllowed(!bricksAwake);
    }
  return v;
}

}  // namespace

TwoWheeler buildCourse() { return course(true); }
TwoWheeler buildQuietCourse() { return course(false); }

}  // namespace physics_bench
