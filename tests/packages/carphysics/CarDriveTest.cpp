// The test car on a flat floor: it pulls away through the gears, holds its top speed,
// brakes, steers, reverses, slides on the handbrake, parks when switched off and is put
// back on its wheels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>

#include "engine/core/Euler.h"
#include "engine/physics/WheelCollider.h"
#include "tests/packages/carphysics/CarFixture.h"

namespace {

using carphysics::CarController;
using carphysics::CarSetting;

class CarDrive : public car_test::CarFixture {
 protected:
  // Lays the floor before making the car, so that the wheels have something to stand on. A test
  // that needs a second car calls makeCar alone, as the floor is already there.
  CarController& carOnFloor(const CarSetting& setting = {}) {
    makeFloor();
    return makeCar(setting);
  }
};

TEST_F(CarDrive, SettlesOnItsFourWheelsAtRest) {
  CarController& car = carOnFloor();
  // No step is simulated in this test, so the car must already have settled when the helper hands
  // it over.
  for (const carphysics::CarWheel& w : car.wheels) EXPECT_TRUE(w.collider->isGrounded());
  EXPECT_NEAR(position(car).y, 0.44f, 0.06f);
  EXPECT_LT(car.speedKmh(), 0.5f);
  EXPECT_EQ(car.currentGear(), 1);
}

TEST_F(CarDrive, FullThrottlePullsAwayThroughTheGearsInAStraightLine) {
  CarController& car = carOnFloor();
  // The result is the time taken; anything not above zero counts as the speed never having been
  // reached.
  const double seconds = accelerateTo(car, 100.f, 20.0);
  std::printf("[ figures  ] 0-100 km/h: %.2f s, %.1f m, gear %d\n", seconds, position(car).z, car.currentGear());
  ASSERT_GT(seconds, 0.0) << "100 km/h not reached in 20 s";
  EXPECT_LT(seconds, 12.0);
  EXPECT_GT(seconds, 3.0) << "a family car, not a rocket";
  EXPECT_GE(car.currentGear(), 3);
  EXPECT_LT(std::fabs(position(car).x), 0.5f);
  EXPECT_GT(car.transform().up().y, 0.99f);
}

TEST_F(CarDrive, TheTopSpeedHoldsAtMaxspeedAndBoostGoesPastIt) {
  CarSetting setting;
  // Set before the car is made, because the car takes both its current limit and its stored one
  // from the setting.
  setting.speed.maxspeed = 90.f;
  CarController& car = carOnFloor(setting);
  EXPECT_FLOAT_EQ(car.maxspeed, 90.f);
  EXPECT_FLOAT_EQ(car.maxSpeedTemp, 90.f);
  ASSERT_GT(accelerateTo(car, 85.f, 20.0), 0.0);
  // From 85 km/h this gives the car time to reach the limiter and stay there, so the check sees
  // the held speed and not a moment of acceleration.
  simulate(6.0);
  EXPECT_NEAR(car.forwardSpeedKmh(), 90.f, 2.f) << "held at the limiter";
  car.boostInput = true;
  // The limit is now 90 + 25 = 115 km/h. After 3 s of a 4 s reserve about a quarter is left, below
  // the 0.5 checked; the 2 s that follow make 5 s and use it up.
  simulate(3.0);
  EXPECT_TRUE(car.boosting());
  EXPECT_GT(car.forwardSpeedKmh(), 100.f) << "the boost lifts the limit by 25 km/h";
  EXPECT_LT(car.boostReserve(), 0.5f);
  simulate(2.0);
  EXPECT_FALSE(car.boosting()) << "a 4 s reserve is spent";
}

TEST_F(CarDrive, BrakingFrom100StopsStraightWithinABoundedDistance) {
  CarController& car = carOnFloor();
  ASSERT_GT(accelerateTo(car, 100.f, 20.0), 0.0);
  car.gasInput = 0.f;
  car.brakeInput = 1.f;
  const glm::vec3 from = position(car);
  int steps = 0;
  // Ends at 1 km/h, because a brake held at a standstill puts the car into reverse. The cap of
  // 1000 steps, 20 s at 0.02 s each, keeps a car that does not slow down from looping forever.
  while (car.forwardSpeedKmh() > 1.f && steps < 1000) {
    simulateSteps(1);
    ++steps;
  }
  // Measured as a straight line between the two positions; the check on x below makes sure that
  // the path was straight.
  const float distance = glm::length(position(car) - from);
  std::printf("[ figures  ] braking from 100 km/h: %.1f m in %.2f s\n", distance, steps * 0.02);
  EXPECT_LT(distance, 60.f);
  EXPECT_GT(distance, 20.f) << "tyres, not a wall";
  EXPECT_LT(std::fabs(position(car).x - from.x), 1.f);
}

TEST_F(CarDrive, SteeringRightTurnsRightAndLessAtSpeed) {
  CarController& car = carOnFloor();
  car.gasInput = 0.5f;
  car.steerInput = 1.f;
  simulate(0.5);
  const float slowAngle = car.steerAngle();
  EXPECT_NEAR(slowAngle, car.setting.steering.maxSteerAngle, 4.f) << "nearly the whole lock at walking pace";
  simulate(3.0);
  // A positive yaw and a growing x both mean a turn to the right.
  EXPECT_GT(yawDegrees(car), 30.f) << "turned to the right";
  EXPECT_GT(position(car).x, 1.f);

  // Placed 30 m along x to start well clear of the first car, which is still on the same floor.
  CarController& fast = makeCar({}, {30.f, 0.5f, 0.f});
  ASSERT_GT(accelerateTo(fast, 140.f, 30.0), 0.0);
  fast.steerInput = 1.f;
  simulate(0.5);
  EXPECT_LT(fast.steerAngle(), 12.f) << "at 140 km/h the wheels turn about 9 degrees";
}

TEST_F(CarDrive, TheBrakeHeldAtAStandstillReversesAndTheGasStopsIt) {
  CarController& car = carOnFloor();
  car.brakeInput = 1.f;
  simulate(4.0);
  EXPECT_EQ(car.currentGear(), -1);
  EXPECT_LT(position(car).z, -3.f) << "backwards";
  // Speed is negative when going backwards, so the check allows 1 km/h beyond the limit of 30.
  EXPECT_GT(car.forwardSpeedKmh(), -31.f) << "reverse tops out at 30 km/h";
  car.brakeInput = 0.f;
  // The car is still rolling backwards here, so the 2 s have to cover both the stop and the
  // pull-away in first gear.
  car.gasInput = 1.f;
  simulate(2.0);
  EXPECT_EQ(car.currentGear(), 1) << "the accelerator brakes, then drives forward";
  EXPECT_GT(car.forwardSpeedKmh(), 5.f);
}

TEST_F(CarDrive, TheHandbrakeLocksTheRearWheelsAndSwingsTheTailInATurn) {
  CarController& car = carOnFloor();
  ASSERT_GT(accelerateTo(car, 60.f, 20.0), 0.0);
  car.gasInput = 0.f;
  car.steerInput = 0.6f;
  car.handbrakeInput = 1.f;
  // A single step is enough for the controller to pass the handbrake on to the wheel colliders,
  // and the car has hardly turned yet.
  simulateSteps(1);
  EXPECT_EQ(car.wheels[carphysics::RearLeft].collider->motorTorque, 0.f);
  EXPECT_GE(car.wheels[carphysics::RearLeft].collider->brakeTorque, car.setting.brakes.handbrakeTorque);
  // With less sideways grip at the rear than at the front the tail slides first, which is what
  // swings the car round.
  EXPECT_LT(car.wheels[carphysics::RearLeft].collider->sidewaysFriction.stiffness,
            car.wheels[carphysics::FrontLeft].collider->sidewaysFriction.stiffness);
  simulate(1.0);
  EXPECT_GT(yawDegrees(car), 35.f) << "the tail steps out";
}

TEST_F(CarDrive, ADisabledControllerIgnoresItsInputsAndHoldsTheCar) {
  CarController& car = carOnFloor();
  car.setEnabled(false);
  car.gasInput = 1.f;
  car.steerInput = 1.f;
  simulate(2.0);
  // Multiplying by (1, 0, 1) drops the height, so movement on the suspension does not count as
  // driving off.
  EXPECT_LT(glm::length(position(car) * glm::vec3(1, 0, 1)), 0.05f);
  for (const carphysics::CarWheel& w : car.wheels) {
    EXPECT_EQ(w.collider->motorTorque, 0.f);
    EXPECT_GT(w.collider->brakeTorque, 0.f) << "parked";
  }
  // The inputs were left as they were, so switching the controller on is all it takes to drive
  // away.
  car.setEnabled(true);
  simulate(2.0);
  EXPECT_GT(car.forwardSpeedKmh(), 10.f) << "enabled again it drives";
}

TEST_F(CarDrive, AResetPutsTheCarBackOnItsWheelsOnlyWhenAskedOrWhenItHasRolledOver) {
  makeFloor();
  CarController& car = makeCar({}, {5.f, 1.2f, 3.f});
  // Turned onto its roof, heading 40 degrees off the z axis.
  car.transform().setRotation(engine::quatFromEuler({0.f, 40.f, 180.f}));
  // Time for the car to drop and come to rest on its roof; the assertion after it confirms the
  // starting point, with the up vector pointing almost straight down.
  simulate(2.0);
  ASSERT_LT(car.transform().up().y, -0.9f);
  // With false the car decides for itself whether it needs a reset; with true it is lifted
  // whatever its position.
  car.resetCar(false);
  simulate(2.0);
  EXPECT_GT(car.transform().up().y, 0.99f) << "its own check: on its roof, so it resets";
  EXPECT_NEAR(yawDegrees(car), 40.f, 3.f) << "the heading is kept";
  for (const carphysics::CarWheel& w : car.wheels) EXPECT_TRUE(w.collider->isGrounded());

  const glm::vec3 before = position(car);
  car.resetCar(false);
  // Compared exactly, which works because no step is simulated between the two readings.
  EXPECT_EQ(position(car), before) << "upright: nothing to do";
  car.resetCar(true);
  // Read straight after the call, before gravity can act, so the lift of 1 m can be checked this
  // tightly.
  EXPECT_NEAR(position(car).y, before.y + 1.f, 1e-4f) << "asked from outside it always lifts";
}

TEST_F(CarDrive, TheWheelMeshesFollowTheirColliders) {
  makeFloor();
  CarController& car = makeCar({}, {0.f, 0.5f, 0.f}, 0.f, false);
  engine::SceneObject& mesh = engine::SceneObject::create("Tyre", &car.object());
  // The wheel keeps a pointer to the transform, so the object has to live for as long as the car
  // is simulated.
  car.wheels[carphysics::FrontRight].mesh = &mesh.transform();
  simulate(1.0);
  glm::vec3 p;
  glm::quat r;
  // Fills both arguments with the collider's pose in world space; only the position is compared.
  car.wheels[carphysics::FrontRight].collider->worldPose(p, r);
  EXPECT_LT(glm::length(mesh.transform().position() - p), 1e-4f);
  // The centre of a wheel standing on a floor at height 0 is one radius up, less or more a little
  // for the suspension and the tyre.
  EXPECT_NEAR(p.y, car.setting.wheels.radius, 0.03f) << "the wheel stands on the floor";
}

}  // namespace
