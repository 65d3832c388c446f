/*
 * Builds the two-wheeler and its surroundings for the physics benchmarks and drives it along z.
 * The builders create scene objects and hand back plain pointers, so a TwoWheeler owns nothing and
 * is usable only while those objects exist. ride sets the motor torque from the step counter and
 * the measured speed, and recenter resets that counter along with the body.
 */
#include "bench/engine/physics/CourseScene.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/common/ContentFolder.h"
#include "game/level/CourseFile.h"
#include "game/scenes/CourseBuilder.h"

namespace physics_bench {
namespace {

using engine::SceneObject;

// The box is 1 m thick and centred at -0.5, which puts its top at y = 0.
void floor() {
  SceneObject& f = SceneObject::create("Floor");
  f.transform().setPosition({0.f, -0.5f, 0.f});
  f.add<engine::BoxCollider>(glm::vec3(1000.f, 1.f, 1000.f));
}

TwoWheeler vehicleAt(glm::vec3 start) {
  TwoWheeler v;
  v.start = start;
  v.root = &SceneObject::create("Bike");
  v.root->transform().setPosition(start);
  v.root->add<engine::BoxCollider>(glm::vec3(0.4f, 0.5f, 1.4f), glm::vec3(0.f, 0.35f, 0.f));
  v.body = &v.root->add<engine::RigidBody>();
  v.body->setMass(250.f);
  // Both wheels stand in one line, so nothing else would keep the vehicle from tipping sideways.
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

}  // namespace

// Whole-number division makes the blocks: steps 0 to 499 give 5, 500 to 999 give -5, and 1000
// starts over.
float riderTargetSpeed(int step) { return (step / 500) % 2 == 0 ? 5.f : -5.f; }

void TwoWheeler::ride() {
  const float along = glm::dot(body->velocity(), root->transform().forward());
  // The torque is 400 per m/s of error, at its limit from 1.5 m/s on: at 4 m/s with a target of 5
  // it is 400, from standstill 600.
  back->motorTorque = std::clamp((riderTargetSpeed(step++) - along) * 400.f, -600.f, 600.f);
}

void TwoWheeler::recenter() {
  root->transform().setPosition(start);
  root->transform().setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  body->setVelocity(glm::vec3(0.f));
  body->setAngularVelocity(glm::vec3(0.f));
  step = 0;
}

TwoWheeler buildVehicleAlone() {
  floor();
  return vehicleAt({0.f, 0.45f, 0.f});
}

namespace {

TwoWheeler course(bool bricksAwake) {
  auto file = game::CourseFile::load(game::contentPath("courses/sample.json"));
  if (!file) throw std::runtime_error(file.error());
  SceneObject& course = game::CourseBuilder().build(*file);
  // Released as the wall trigger would, and kept awake as if just hit.
  std::vector<engine::RigidBody*> bricks;
  course.findChild("Wall")->getAllInChildren(bricks);
  for (engine::RigidBody* brick : bricks) {
    // Both courses release the bricks; they differ only in whether the bricks may fall asleep.
    brick->setKinematic(false);
    brick->setSleepingAllowed(!bricksAwake);
  }
  return vehicleAt(file->spawn.position);
}

}  // namespace

TwoWheeler buildCourse() { return course(true); }
TwoWheeler buildQuietCourse() { return course(false); }

}  // namespace physics_bench
