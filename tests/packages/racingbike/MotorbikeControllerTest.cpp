// The arcade motorbike on a flat floor, ridden through the keyboard and gamepad axes.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneObject.h"
#include "packages/racingbike/MotorbikeController.h"
#include "tests/support/EngineFixture.h"

namespace {

using racingbike::MotorbikeController;

// A floor and a motorbike of one box, one rigid body and two wheels, already at rest on its wheels
// when a test begins. Tests set the axes with hold() and then let time pass with simulate().
class Motorbike : public testing_support::EngineFixture {
 protected:
  Motorbike() {
    engine.addModule<engine::PhysicsWorld>();
    engine::SceneObject& floor = engine::SceneObject::create("Floor");
    floor.transform().setPosition({0.f, -0.5f, 0.f});
    floor.add<engine::BoxCollider>(glm::vec3(2000.f, 1.f, 2000.f));
    engine::SceneObject& root = engine::SceneObject::create("Motorbike");
    root.transform().setPosition({0.f, 0.45f, 0.f});
    root.add<engine::BoxCollider>(glm::vec3(0.3f, 0.4f, 1.2f), glm::vec3(0.f, 0.3f, 0.f));
    root.add<engine::RigidBody>().setMass(220.f);
    bike = &root.add<MotorbikeController>();
    // The leaning part is a child of its own, so it can tilt while the root with the rigid body
    // stays upright.
    engine::SceneObject& lean = engine::SceneObject::create("Body", &root);
    bike->leanBody = &lean.transform();
    for (int i = 0; i < 2; ++i) {
      engine::SceneObject& w = engine::SceneObject::create(i ? "Rear" : "Front", &root);
      // The front wheel is 0.7 m ahead of the root and the rear one as far behind.
      w.transform().setLocalPosition({0.f, 0.f, i ? -0.7f : 0.7f});
      (i ? bike->rearWheel : bike->frontWheel) = &w.add<engine::WheelCollider>();
    }
    // Lets the bike drop onto its wheels, so that the fall does not disturb what a test measures.
    simulate(1.0);
  }
  // Counts frames of 0.02 s: 15 s makes 750.
  void simulate(double seconds) { runFrames(int(std::lround(seconds / 0.02)), engine::Time::kPhysicsStep); }
  // Sets both axes each time, so hold(-1) also centres the steering.
  void hold(float vertical, float horizontal = 0.f) {
    engine::input().holdAxis("Vertical", vertical);
    engine::input().holdAxis("Horizontal", horizontal);
  }
  glm::vec3 position() const { return bike->transform().position(); }

  MotorbikeController* bike = nullptr;
};

TEST_F(Motorbike, TheThrottleAxisRidesItUpToItsTopSpeedStraightAndUpright) {
  hold(1.f);
  simulate(15.0);
  EXPECT_NEAR(bike->speedKmh(), bike->setting.maxSpeed, 5.f);
  EXPECT_GT(position().z, 100.f);
  EXPECT_LT(std::fabs(position().x), 1.f);
  EXPECT_GT(bike->transform().up().y, 0.99f);
}

TEST_F(Motorbike, SteeringTurnsItAndLeansTheBodyIntoTheTurn) {
  hold(0.6f, 1.f);
  simulate(4.0);
  EXPECT_GT(position().x, 2.f) << "to the right";
  // A lean to the right is negative.
  EXPECT_LT(bike->lean(), -5.f) << "the body leans right";
  EXPECT_GT(bike->transform().up().y, 0.99f) << "the rigid body itself stays upright";
}

TEST_F(Motorbike, PullingBackBrakesToAStopAndNeverReverses) {
  hold(1.f);
  simulate(5.0);
  ASSERT_GT(bike->speedKmh(), 40.f);
  hold(-1.f);
  simulate(5.0);
  EXPECT_NEAR(bike->speedKmh(), 0.f, 0.5f);
  // The stick is still pulled back for two more seconds, so a bike that went into reverse would
  // move away from this spot.
  const float stoppedAt = position().z;
  simulate(2.0);
  EXPECT_NEAR(position().z, stoppedAt, 0.1f);
}

TEST_F(Motorbike, DisabledItIgnoresTheStickAndHoldsItsBrakes) {
  bike->setEnabled(false);
  hold(1.f, 1.f);
  simulate(2.0);
  // Height is masked out, as only movement along the floor counts.
  EXPECT_LT(glm::length(position() * glm::vec3(1.f, 0.f, 1.f)), 0.05f);
  EXPECT_EQ(bike->rearWheel->motorTorque, 0.f);
  // The stick has been held all along, so the bike must pull away without any new input.
  bike->setEnabled(true);
  simulate(2.0);
  EXPECT_GT(bike->speedKmh(), 10.f);
}

}  // namespace
