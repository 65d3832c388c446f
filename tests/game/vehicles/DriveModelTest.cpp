// The motorbike's physics step and frame: brakes and tyre slip, the boost reserve and
// the wheelie, steering by speed, keeping upright, flight, inputs, crashes and set-up.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <glm/geometric.hpp>

#include "engine/audio/SoundSource.h"
#include "engine/core/Euler.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicles/AIControl.h"
#include "game/vehicles/SkidMarks.h"
#include "tests/game/vehicles/BikeFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using game::BikeControl;
using game::BikeControllerBase;
using game::BikeTuning;

class DriveModel : public bike_test::BikeFixture {
 protected:
  // The frame of zero length lets the removal take effect without moving simulated time on. The
  // reference is dead afterwards, so the loops call this last in a row, and the next row can spawn
  // in the same spot.
  void destroy(BikeControllerBase& bike) {
    bike.object().destroy();
    runFrames(1, 0.f);
  }
};

TEST_F(DriveModel, OneStepFromAGivenStateMovesEachRateByItsOwnAmount) {
  // Each row sets a bike (in the air, so the ground adds nothing) to a state, holds its
  // speed and inputs for one physics step and the frame after it, and reads one value.
  enum class Reads { Gear, EngineRpm, WantedRpm, Wheelie, Lean, Flip };
  // Rows name their fields, so each one lists only what departs from these defaults: a manual bike
  // in second gear with everything at rest.
  struct Row {
    const char* what;
    bool automatic = false;
    int gear = 2;
    bool neutral = false;
    float motorRpm = 0.f;
    float roll = 0.f;  // world roll, degrees
    // Optional because a step at throttle 0 is not the same as no step: a step changes the
    // smoothed values that the measured step starts from.
    std::optional<float> throttleStepBefore = std::nullopt;  // one step at this throttle first
    float speed = 0.f, forward = 0.f;
    bool handbrake = false, boost = false;
    float steerTo = 0.f;
    Reads reads = Reads::Gear;
    float expected = 0.f;
  } rows[] = {
      {.what = "automatic: revving past the up-shift rpm above speed 10 shifts up", .automatic = true,
       .motorRpm = 4500.f, .speed = 10.1f, .forward = 1.f, .reads = Reads::Gear, .expected = 3.f},
      {.what = "automatic: not at speed 9.9", .automatic = true, .motorRpm = 4500.f, .speed = 9.9f, .forward = 1.f,
       .reads = Reads::Gear, .expected = 2.f},
      {.what = "handbrake in first: the engine feels throttle x idle, 0.95 old + 0.05 x |700 x 9|", .gear = 1,
       .motorRpm = 1000.f, .forward = 1.f, .handbrake = true, .reads = Reads::EngineRpm, .expected = 1265.f},
      {.what = "handbrake in second: the engine feels the (still) wheel", .gear = 2, .motorRpm = 1000.f,
       .forward = 1.f, .handbrake = true, .reads = Reads::EngineRpm, .expected = 950.f},
      {.what = "neutral: twice idle x throttle (negated in gear 0 at rest), |-1400 x -10| x 0.05", .gear = 0,
       .neutral = true, .motorRpm = 1000.f, .forward = 1.f, .reads = Reads::EngineRpm, .expected = 1650.f},
      {.what = "wanted rpm: 0.1 of throttle x 5500 plus 0.9 of the last (550)", .throttleStepBefore = 1.f,
       .forward = 0.5f, .reads = Reads::WantedRpm, .expected = 770.f},
      {.what = "wanted rpm with the throttle shut: 0.9 of the last", .throttleStepBefore = 1.f,
       .reads = Reads::WantedRpm, .expected = 495.f},
      {.what = "wheelie while boosting: 30 x dt / (speed / 50) at speed 100", .gear = 3, .speed = 100.f,
       .forward = 1.f, .boost = true, .reads = Reads::Wheelie, .expected = 0.3f},
      {.what = "the same at speed 200 grows half as fast", .gear = 3, .speed = 200.f, .forward = 1.f,
       .boost = true, .reads = Reads::Wheelie, .expected = 0.15f},
      {.what = "lean from upright at speed 100: steer2 -0.42 x 1.5, a tenth of the way (dt x 5)", .speed = 100.f,
       .steerTo = 1.f, .reads = Reads::Lean, .expected = -0.063f},
      {.what = "lean at speed 50: half the target", .speed = 50.f, .steerTo = 1.f, .reads = Reads::Lean,
       .expected = -0.0315f},
      {.what = "roll 90.5: upside down", .roll = 90.5f, .reads = Reads::Flip, .expected = 180.f},
      {.what = "roll 89.5: upright", .roll = 89.5f, .reads = Reads::Flip, .expected = 0.f},
      {.what = "roll 269.5: upside down", .roll = 269.5f, .reads = Reads::Flip, .expected = 180.f},
      {.what = "roll 270.5: upright", .roll = 270.5f, .reads = Reads::Flip, .expected = 0.f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    BikeTuning t;
    t.setting.automaticGear = row.automatic;
    BikeControl& bike = spawn(t, {0.f, 20.f, 0.f});
    // Set-up has to run before the state is written. It clears NeutralGear on an automatic bike,
    // for example, and would undo values set earlier. Zero length keeps the bike where it was
    // spawned.
    runFrames(1, 0.f);
    bike.currentGear = row.gear;
    bike.NeutralGear = row.neutral;
    bike.motorRPM = row.motorRpm;
    if (row.roll != 0.f) bike.transform().setEulerAngles({0.f, 0.f, row.roll});
    // The wanted rpm depends on its last value, so these rows need a history. A full-throttle step
    // leaves 0.1 x 5500 = 550 for the measured step to start from.
    if (row.throttleStepBefore) {
      ride(bike, *row.throttleStepBefore);
      simulateSteps(1, [&](int) { holdSpeed(bike, row.speed); });
    }
    ride(bike, row.forward, 0.f, row.steerTo);
    bike.brake = row.handbrake;
    bike.shift = row.boost;
    // The speed is pinned through the step callback, so that falling and drag do not shift the
    // number the formulas are checked against.
    simulateSteps(1, [&](int) { holdSpeed(bike, row.speed); });
    switch (row.reads) {
      case Reads::Gear: EXPECT_EQ(bike.currentGear, int(row.expected)); break;
      // Old rpm counts 0.95 and the felt rpm 0.05. In first gear that is 950 + 0.05 x 6300 = 1265,
      // with a still wheel 950 + 0, and in neutral 950 + 0.05 x 14000 = 1650.
      case Reads::EngineRpm: EXPECT_NEAR(bike.motorRPM, row.expected, 1e-2f); break;
      // Half throttle gives 0.1 x 0.5 x 5500 = 275, and 0.9 of the earlier 550 is 495, together
      // 770. With the throttle shut only the 495 is left.
      case Reads::WantedRpm: EXPECT_NEAR(bike.wantedWheelRpm(), row.expected, 1e-3f); break;
      // With a step of 0.02 s the gain is 30 x 0.02 = 0.6 degrees divided by speed / 50: 0.6 / 2 =
      // 0.3 at speed 100 and 0.6 / 4 = 0.15 at 200.
      case Reads::Wheelie: EXPECT_NEAR(bike.wheelieAngle(), row.expected, 1e-5f); break;
      // The target is -0.42 x 1.5 = -0.63 and a step covers 0.02 x 5 = 0.1 of the way, giving
      // -0.063. Half the target at speed 50 gives -0.0315.
      case Reads::Lean: EXPECT_NEAR(bike.leanAngle(), row.expected, 1e-5f); break;
      case Reads::Flip: EXPECT_EQ(bike.flipAngle(), row.expected); break;
    }
    destroy(bike);
  }
}

TEST_F(DriveModel, BrakeTorquesByPedalAndHandbrake) {
  makeFloor();
  // The value equals none of the torques the table expects, so finding it after the step proves
  // that the step did not write to that wheel.
  constexpr float kUntouched = 1234.f;  // a torque the step must leave alone
  struct Row {
    float forward, back;
    bool handbrake;
    float frontBrake, rearBrake;
    bool wantedZero;
    const char* what;
  } rows[] = {
      {1.f, 0.f, false, 0.f, 0.f, false, "throttle: no brake"},
      {0.f, 0.f, false, 3000.f, 3000.f, false, "throttle released: rolling resistance on both wheels"},
      {0.f, -1.f, false, 8000.f, 8000.f, true, "back pedal while rolling forward: brakePower on both"},
      {1.f, 0.f, true, kUntouched, 8000.f, true, "handbrake with throttle: only the rear brakes"},
      {0.f, 0.f, true, kUntouched, 8000.f, true, "handbrake alone: only the rear"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    BikeControl& bike = settledManualBike(2);
    ride(bike, 1.f);
    // The wanted rpm must be well above 0 before the measured step. Otherwise the rows that expect
    // it to be cleared would pass without anything having cleared it.
    simulateSteps(20, [&](int) { holdSpeed(bike, 40.f); });  // rolling forward, wanted rpm built up
    ride(bike, row.forward, row.back);
    bike.brake = row.handbrake;
    // The marker goes in after the build-up steps, which write brake torques of their own, and
    // directly before the one step that is measured.
    front(bike).brakeTorque = rear(bike).brakeTorque = kUntouched;
    simulateSteps(1, [&](int) { holdSpeed(bike, 40.f); });
    EXPECT_EQ(front(bike).brakeTorque, row.frontBrake);
    EXPECT_EQ(rear(bike).brakeTorque, row.rearBrake);
    if (row.wantedZero) {
      EXPECT_EQ(bike.wantedWheelRpm(), 0.f);
      EXPECT_EQ(rear(bike).motorTorque, 0.f) << "nothing drives a braked wheel";
    } else {
      // Releasing the throttle only shrinks the wanted rpm to 0.9 of its last value per step, so
      // after a single step it is still above 0. Braking, in contrast, drops it to 0 at once.
      EXPECT_GT(bike.wantedWheelRpm(), 0.f);
    }
    destroy(bike);
  }
}

TEST_F(DriveModel, HandbrakeWithThrottleLetsTheRearSlideToAThirdOfItsGrip) {
  makeFloor();
  BikeTuning t;
  // The rear stiffness is this value divided by the slip: 1.5 / 1 = 1.5 while rolling and 1.5 / 3
  // = 0.5 in a full slide.
  t.setting.stiffness = 1.5f;
  BikeControl& bike = settledManualBike(2, t);
  simulate(3.0);
  ASSERT_NEAR(bike.tyreSlip(), 1.f, 0.01f) << "rolling, the slip settles at 1";
  EXPECT_NEAR(rear(bike).forwardFriction.stiffness, 1.5f, 0.02f);

  ride(bike, 1.f);
  bike.brake = true;
  // The slip closes in on its target gradually, so the test allows it ten seconds and compares
  // with a tolerance.
  simulate(10.0);
  EXPECT_NEAR(bike.tyreSlip(), 3.f, 0.02f) << "heads for slipBrake";
  EXPECT_NEAR(rear(bike).forwardFriction.stiffness, 0.5f, 0.01f);
  EXPECT_NEAR(rear(bike).sidewaysFriction.stiffness, 0.5f, 0.01f);
  // Compared exactly, because the front stiffness is not divided by the slip at all. The bike
  // stays steerable while its rear slides.
  EXPECT_EQ(front(bike).forwardFriction.stiffness, 1.5f) << "the front keeps its grip";

  bike.brake = false;
  simulate(3.0);
  EXPECT_NEAR(bike.tyreSlip(), 1.f, 0.01f) << "and recovers when the handbrake is let go";
}

TEST_F(DriveModel, BoostReserveDrainsInFiveSecondsRefillsAtTenASecondAndRearmsAbove20) {
  makeFloor();
  // Placed 5 units aside so that it does not touch the bike tested below. It starts with a full
  // reserve but cannot boost until a step has armed it.
  BikeControl& fresh = spawn({}, {5.f, 0.45f, 0.f});
  EXPECT_FALSE(fresh.boostArmed());
  EXPECT_EQ(fresh.powerShift, 100.f);
  simulateSteps(1);
  EXPECT_TRUE(fresh.boostArmed()) << "armed by the first pass without boost";

  BikeControl& bike = settledManualBike(3);
  ride(bike, 1.f);
  bike.shift = true;
  // Speed 70 is above the 50 that boosting needs, so the reserve alone decides what happens from
  // here on.
  auto hold = [&](int) { holdSpeed(bike, 70.f); };

  simulateSteps(1, hold);
  EXPECT_TRUE(bike.boosting());
  EXPECT_FLOAT_EQ(bike.curTorque, 150.f) << "shiftPower while boosting";
  // Each of the two wheel passes takes 10 x 0.02 = 0.2, so one step goes from 100 to 99.6.
  EXPECT_NEAR(bike.powerShift, 99.6f, 1e-3f) << "drained in both wheel passes";

  // Starts at 1 because the step above already drained some of the reserve. The limit of 400
  // steps, or 8 seconds, ends the loop if the reserve never empties.
  int stepsToEmpty = 1;
  while (bike.powerShift > 0.f && stepsToEmpty < 400) {
    EXPECT_FLOAT_EQ(bike.curTorque, 150.f);
    simulateSteps(1, hold);
    ++stepsToEmpty;
  }
  // 100 in reserve at 20 a second lasts 5 seconds, which is 250 steps.
  EXPECT_NEAR(stepsToEmpty * 0.02, 5.0, 0.03) << "20 a second: two passes of 10";
  EXPECT_FLOAT_EQ(bike.curTorque, 120.f) << "an empty reserve gives bikePower";

  // The step that emptied the reserve ends still armed. Only the next one starts with nothing left
  // and disarms, and without that the boost would flicker on again with the first bit of refill.
  simulateSteps(1, hold);
  EXPECT_FALSE(bike.boostArmed()) << "a pass that starts empty disarms";
  simulateSteps(50, hold);
  // 50 steps are one second, so about 10 has come back. That is below the re-arming level, which
  // is why the torque stays at 120 although the boost is held.
  EXPECT_NEAR(bike.powerShift, 10.f, 0.3f) << "refills 10 a second even with the boost held";
  EXPECT_FLOAT_EQ(bike.curTorque, 120.f);

  // 51 counts the disarming step and the 50 refill steps. Reaching 20 at 10 a second takes about
  // 100 steps in all, hence the 2 seconds expected below.
  int stepsToRearm = 51;
  while (!bike.boosting() && stepsToRearm < 400) {
    simulateSteps(1, hold);
    ++stepsToRearm;
  }
  EXPECT_NEAR(stepsToRearm * 0.02, 2.0, 0.05) << "re-armed once the reserve is above 20";
  EXPECT_FLOAT_EQ(bike.curTorque, 150.f);
}

TEST_F(DriveModel, BoostNeedsSecondGearAndSpeed50) {
  makeFloor();
  struct Row {
    int gear;
    float speed;
    bool boosts;
  } rows[] = {{2, 60.f, true}, {1, 60.f, false}, {3, 50.f, false}, {3, 51.f, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "gear " << row.gear << " speed " << row.speed);
    BikeControl& bike = settledManualBike(row.gear);
    ride(bike, 1.f);
    bike.shift = true;
    simulateSteps(2, [&](int) { holdSpeed(bike, row.speed); });
    EXPECT_EQ(bike.boosting(), row.boosts);
    EXPECT_FLOAT_EQ(bike.curTorque, row.boosts ? 150.f : 120.f);
    destroy(bike);
  }
}

TEST_F(DriveModel, BoostLiftsAWheelieWithTheFrontWheelHangingAndTheNitroFadesAfter) {
  makeFloor();
  BikeControl& bike = settledManualBike(3);
  ride(bike, 1.f);
  bike.shift = true;
  auto hold = [&](int) { holdSpeed(bike, 70.f); };
  // At speed 70 a step adds 0.6 / 1.4, about 0.43 degrees, so 30 steps would give nearly 13 if
  // nothing limited the angle. That is comfortably past the 5 expected here.
  simulateSteps(30, hold);
  EXPECT_GT(bike.wheelieAngle(), 5.f);
  EXPECT_LE(bike.wheelieAngle(), bike.bikeSetting.maxWheelie + 1.f) << "held near maxWheelie";
  const auto& frontWheel = bike.wheel(0);
  EXPECT_TRUE(front(bike).isGrounded()) << "the front wheel collider still touches";
  // Distance is the full suspension travel, so the axle hangs that far below its start position.
  // The visible wheel follows the wheelie even though the collider has contact.
  EXPECT_FLOAT_EQ(frontWheel.axle->localPosition().y, frontWheel.startPos.y - bike.bikeWheels.setting.Distance)
      << "in a wheelie the front counts as airborne: its axle hangs";
  engine::SoundSource& nitro = *bike.bikeSounds.nitro;
  EXPECT_TRUE(nitro.isPlaying());
  EXPECT_GT(nitro.volume(), 0.9f);
  EXPECT_GT(bike.bikeParticles.shiftParticle1->rate, 40.f) << "the exhausts head for 50";

  bike.shift = false;
  const float volume = nitro.volume();
  simulateSteps(5, hold);
  EXPECT_NEAR(nitro.volume(), volume - 5 * 0.08f, 1e-4f) << "4 a second: two passes of dt × 2";
  // Volume is at most 1 and falls 0.08 a step. 15 steps take away up to 1.2, so the sound must
  // have reached 0 by now.
  simulateSteps(10, hold);
  EXPECT_FALSE(nitro.isPlaying()) << "stopped at 0";
  simulate(1.0);
  EXPECT_EQ(bike.wheelieAngle(), 0.f) << "back down once the boost is off";
}

TEST_F(DriveModel, SteeringAngleFallsWithSpeedAboveMaxSteerAngle) {
  struct Row {
    float speed, angle;
  } rows[] = {{10.f, 30.f}, {30.f, 30.f}, {60.f, 15.f}, {90.f, 10.f}, {900.f, 1.f}, {2000.f, 1.f}};
  BikeControl& bike = spawn();  // in the air: nothing but the speed matters
  ride(bike, 0.f, 0.f, 1.f);
  for (const Row& row : rows) {
    // Steering moves 0.07 a step, so 14 steps reach 0.98 and the 15th stops at 1. 20 steps leave
    // room to spare, and later rows start at full lock because the bike is reused.
    simulateSteps(20, [&](int) { holdSpeed(bike, row.speed); });
    ASSERT_EQ(bike.steer, 1.f) << "full steering reached exactly";
    EXPECT_NEAR(front(bike).steerAngle, row.angle, 1e-3f) << "speed " << row.speed;
    EXPECT_EQ(rear(bike).steerAngle, 0.f) << "the rear never steers";
  }
}

TEST_F(DriveModel, KeptUprightOrFullyUpsideDownByTheWorldRollAngle) {
  struct Row {
    float roll, flip;
  } rows[] = {{120.f, 180.f}, {60.f, 0.f}, {91.f, 180.f}, {89.f, 0.f}, {269.f, 180.f}, {271.f, 0.f}, {350.f, 0.f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.roll);
    BikeControl& bike = spawn({}, {0.f, 20.f, 0.f});
    runFrames(1, 0.f);
    // A heading of 30 is set with the roll so that a correction which reset the whole rotation
    // would be noticed.
    bike.transform().setEulerAngles({0.f, 30.f, row.roll});
    simulateSteps(1);
    EXPECT_EQ(bike.flipAngle(), row.flip);
    const float z = bike.transform().eulerAngles().z;
    // Shifting by 1 before the remainder and back afterwards makes 359.995 read as -0.005. An
    // upright bike a hair below a full turn is then close to 0, while 180 is unaffected.
    EXPECT_NEAR(std::fmod(z + 1.f, 360.f) - 1.f, row.flip, 0.01f);
    EXPECT_NEAR(bike.transform().eulerAngles().y, 30.f, 0.01f) << "the heading is kept";
    destroy(bike);
  }
}

TEST_F(DriveModel, BothWheelsInTheAirMoveTheCentreOfMassUpAndPullDownTwiceAStep) {
  BikeTuning t;
  t.mass = 1000.f;
  BikeControl& bike = spawn(t, {0.f, 30.f, 0.f});
  simulateSteps(3);
  EXPECT_FALSE(bike.grounded);
  EXPECT_EQ(body(bike).centerOfMass(), glm::vec3(0.f, 0.2f, 0.f));
  EXPECT_EQ(body(bike).angularDrag(), 1.f);
  // 10 000 N in each of the two wheel passes on 1000 kg, on top of gravity.
  const float before = body(bike).velocity().y;
  simulateSteps(1);
  // 10 000 N on 1000 kg is 10 a second squared, twice per step. With gravity that makes 29.81, and
  // times 0.02 the fall speeds up by about 0.596.
  EXPECT_NEAR(body(bike).velocity().y - before, (-9.81f - 20.f) * 0.02f, 0.005f);

  // The floor is made only now, after the airborne half. The bike is then set down just above it
  // with no velocity, so it lands gently and not with the speed of its fall.
  makeFloor();
  bike.transform().setPosition({0.f, 0.5f, 0.f});
  body(bike).setVelocity(glm::vec3(0.f));
  simulateSteps(3);
  EXPECT_TRUE(bike.grounded);
  EXPECT_EQ(body(bike).angularDrag(), 10.f) << "touching down";
  EXPECT_EQ(body(bike).centerOfMass(), bike.bikeSetting.shiftCentre) << "restored at the start of the step";
}

TEST_F(DriveModel, InputsByControlMode) {
  engine::Input& in = engine.input();
  struct Row {
    game::ControlMode mode;
    bool active;
    float accel, steer;
    bool brake, shift;
    const char* what;
  } rows[] = {
      {game::ControlMode::touch, true, 0.5f, 0.07f, true, true, "touch: the pedal, a 0.07 steering step, buttons as written"},
      {game::ControlMode::simple, true, 0.8f, 0.1f, false, true, "simple: the axes, a 0.1 steering step, Jump and Shift"},
      {game::ControlMode::touch, false, 0.f, 0.f, false, false, "inactive: everything zero, whatever was written"},
      {game::ControlMode::simple, false, 0.f, 0.f, false, false, "inactive in simple mode too"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    BikeControl& bike = spawn({}, {0.f, 20.f, 0.f});
    runFrames(1, 0.f);
    bike.controlMode = row.mode;
    bike.activeControl = row.active;
    bike.accelFwd = 0.5f;
    bike.steerAmount = 1.f;
    // In simple mode the brake is expected false although true is written here. No Jump is
    // pressed, and reading the keyboard replaces what was written.
    bike.brake = bike.shift = true;
    in.setAxis("Horizontal", 1.f);
    in.setAxis("Vertical", 0.8f);
    in.setKey(engine::Key::LeftShift, true);
    simulateSteps(1);
    EXPECT_FLOAT_EQ(bike.throttle(), row.accel);
    EXPECT_FLOAT_EQ(bike.steer, row.steer);
    EXPECT_EQ(bike.brake, row.brake);
    EXPECT_EQ(bike.shift, row.shift);
    // A key stays down until it is released, so it is let go before the next row builds its bike.
    in.setKey(engine::Key::LeftShift, false);
    destroy(bike);
  }
}

TEST_F(DriveModel, TouchBackPedalCountsOnlyWithoutTheForwardPedalAndSimpleModeIgnoresSteeringAfterACrash) {
  BikeTuning manual;
  // A manual gearbox keeps the gear set below. An automatic one could choose another gear and
  // change what the pedals mean.
  manual.setting.automaticGear = false;
  BikeControl& bike = spawn(manual, {0.f, 20.f, 0.f});
  runFrames(1, 0.f);
  bike.currentGear = 1;  // in gear 0 the pedals would turn round
  bike.NeutralGear = false;
  ride(bike, 0.f, -0.6f);
  simulateSteps(1);
  EXPECT_FLOAT_EQ(bike.throttle(), -0.6f);
  ride(bike, 0.3f, -0.6f);
  simulateSteps(1);
  EXPECT_FLOAT_EQ(bike.throttle(), 0.3f) << "the forward pedal wins";

  bike.controlMode = game::ControlMode::simple;
  engine.input().setAxis("Horizontal", 1.f);
  engine.input().setAxis("Vertical", 1.f);
  simulateSteps(3);
  // Three steps of 0.1 from straight ahead. This leaves the bars turned, so the crash below has
  // something to clear.
  EXPECT_FLOAT_EQ(bike.steer, 0.3f);
  bike.crash = true;
  simulateSteps(1);
  // Steering falls to 0 within one step. Returning at the normal rate would still leave 0.2.
  EXPECT_EQ(bike.steer, 0.f) << "a crashed rider lets go of the bars";
  EXPECT_EQ(bike.throttle(), 0.f);
}

TEST_F(DriveModel, AnAiBikeHasItsSpeedPinnedAndItsInputsLeftAlone) {
  BikeControl& bike = spawn({}, {0.f, 20.f, 0.f});
  runFrames(1, 0.f);
  ride(bike, 0.7f, 0.f, 1.f);
  // Two steps leave the steering at 2 x 0.07 = 0.14, part of the way to full lock. Had the inputs
  // still been read in the next five steps, it would have moved on from there.
  simulateSteps(2);
  bike.Ai = true;
  bike.activeControl = false;  // would zero everything if the inputs were read
  bike.brake = true;
  // The switches set above make either kind of mistake visible: reading inputs on an inactive bike
  // would clear the throttle, the steering and the brake.
  simulateSteps(5);
  EXPECT_EQ(bike.speed, 50.f) << "pinned while falling";
  EXPECT_FLOAT_EQ(bike.throttle(), 0.7f) << "neither read nor cleared";
  EXPECT_FLOAT_EQ(bike.steer, 0.14f);
  EXPECT_TRUE(bike.brake);
}

TEST_F(DriveModel, TheBodyLeansIntoTheTurnAndTheHandlebarFollowsTheFrontWheel) {
  BikeControl& bike = spawn({}, {0.f, 50.f, 0.f});
  ride(bike, 0.f, 0.f, 1.f);
  // Steering, its smoothed copy and the lean follow each other, so the end values need time: 150
  // steps are three seconds.
  simulateSteps(150, [&](int) { holdSpeed(bike, 110.f); });
  EXPECT_NEAR(bike.steer2, -30.f, 0.01f) << "full steering, smoothed";
  // The lean target is 1.5 x -30 = -45. It reaches its full size from speed 100, so holding 110
  // leaves a margin.
  EXPECT_NEAR(bike.leanAngle(), -45.f, 0.05f) << "maxTurn × 30 at speed 100 or more";
  const glm::vec3 bodyTurn = engine::eulerFromQuat(bike.bikeSetting.MainBody->localRotation());
  // Euler angles are read back from 0 to 360, so a lean of -45 appears as 315.
  EXPECT_NEAR(bodyTurn.z, 315.f, 0.1f) << "the visible body leans right";
  EXPECT_NEAR(front(bike).steerAngle, 30.f * 30.f / 110.f, 1e-3f);
  EXPECT_NEAR(engine::eulerFromQuat(bike.bikeSetting.bikeSteer->localRotation()).y, front(bike).steerAngle, 0.01f);
  EXPECT_NEAR(bike.transform().eulerAngles().z, 0.f, 0.01f) << "while the physical bike stays upright";

  ride(bike, 0.f, 0.f, 0.f);
  // Speed 50 halves the lean, but with the bars straight the target is 0 at any speed, so the lean
  // must die away completely.
  simulateSteps(150, [&](int) { holdSpeed(bike, 50.f); });
  EXPECT_NEAR(bike.leanAngle(), 0.f, 0.05f);
}

TEST_F(DriveModel, ACrashedBikeIsAFreeBodyOnItsWheelMeshesUntilTheCrashIsCleared) {
  makeFloor();
  BikeControl& bike = spawn();
  simulate(1.0);
  // The starting state is asserted first: wheel colliders on, mesh colliders off, roll frozen. The
  // crash is then seen to reverse each of these.
  ASSERT_TRUE(front(bike).enabled());
  ASSERT_FALSE(bike.wheel(0).meshCollider->enabled());
  EXPECT_EQ(body(bike).constraints(), engine::BodyConstraints::FreezeRotationZ);

  bike.crash = true;
  simulateSteps(2);
  // The colliders are exchanged on both wheels. With both kinds off the bike would have no wheels
  // to lie on, and with both on the suspension would go on holding up a crashed bike.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(bike.wheel(i).collider->enabled());
    EXPECT_TRUE(bike.wheel(i).meshCollider->enabled());
  }
  EXPECT_EQ(body(bike).constraints(), engine::BodyConstraints::None);
  // The identity rotation: any lean the visible body had is dropped at once and not eased out.
  EXPECT_EQ(bike.bikeSetting.MainBody->localRotation(), glm::quat(1.f, 0.f, 0.f, 0.f));
  EXPECT_EQ(bike.wheelieAngle(), 0.f);
  simulate(1.0);
  EXPECT_GT(bike.transform().position().y, 0.1f) << "resting on its wheel meshes, not sunk into the floor";

  bike.crash = false;
  // One step is enough to bring the wheel colliders and the roll constraint back, as they follow
  // the crash flag in the step itself.
  simulateSteps(1);
  EXPECT_TRUE(front(bike).enabled());
  EXPECT_FALSE(bike.wheel(1).meshCollider->enabled());
  EXPECT_EQ(body(bike).constraints(), engine::BodyConstraints::FreezeRotationZ);
}

TEST_F(DriveModel, SetUpMakesBothWheelCollidersFromTheSettings) {
  BikeTuning t;
  // The three numbers end up as the collider's radius, mass and suspension distance, in that
  // order.
  t.wheels = {0.35f, 80.f, 0.25f};
  t.setting.springs = 30000.f;
  t.setting.dampers = 3500.f;
  t.setting.stiffness = 1.4f;
  // A turned bike away from the origin exposes any mix-up of local and world space, which would go
  // unnoticed at the origin with no rotation.
  BikeControl& bike = spawn(t, {3.f, 20.f, 0.f}, 90.f);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const game::WheelComponent& w = bike.wheel(i);
    const engine::WheelCollider& c = *w.collider;
    EXPECT_EQ(c.object().name(), w.wheel->object().name() + "WheelCollider");
    EXPECT_EQ(c.object().parent(), &bike.object());
    EXPECT_EQ(c.object().layer(), 11);
    EXPECT_EQ(c.transform().localPosition().x, 0.f);
    EXPECT_NEAR(glm::length(c.transform().position() - w.wheel->position()), 0.f, 1e-4f) << "at the wheel mesh";
    // A quaternion and its negative describe the same rotation, so the size of the dot product is
    // compared: 1 means the collider faces the same way as the bike.
    EXPECT_NEAR(std::fabs(glm::dot(c.transform().rotation(), bike.transform().rotation())), 1.f, 1e-5f);
    EXPECT_EQ(c.radius, 0.35f);
    EXPECT_EQ(c.mass, 80.f);
    EXPECT_EQ(c.suspensionDistance, 0.25f);
    EXPECT_EQ(c.suspensionSpring.spring, 30000.f);
    EXPECT_EQ(c.suspensionSpring.damper, 3500.f);
    EXPECT_EQ(c.suspensionSpring.targetPosition, engine::SuspensionSpring{}.targetPosition) << "left as it was";
    const engine::WheelFrictionCurve f = c.forwardFriction, s = c.sidewaysFriction;
    EXPECT_EQ(f.extremumSlip, 0.4f);
    EXPECT_EQ(f.asymptoteSlip, 0.8f);
    EXPECT_EQ(f.asymptoteValue, 0.5f);
    EXPECT_EQ(s.extremumSlip, 0.2f);
    EXPECT_EQ(s.asymptoteSlip, 0.5f);
    EXPECT_EQ(s.asymptoteValue, 0.75f);
    // Set-up fills in the slips, the asymptote values and the stiffness, but not this one. A newly
    // built collider supplies the expected number.
    EXPECT_EQ(f.extremumValue, engine::WheelCollider{}.forwardFriction.extremumValue) << "the collider's own";
    EXPECT_EQ(f.stiffness, 1.4f);
    EXPECT_EQ(s.stiffness, 1.4f);
    // Index 0 is the front wheel, which steers up to 30 degrees, and index 1 is the rear, which
    // drives. Code that reaches for wheel(0) or wheel(1) depends on this order.
    EXPECT_EQ(w.drive, i == 1);
    EXPECT_EQ(w.maxSteer, i == 0 ? 30.f : 0.f);
    EXPECT_EQ(w.startPos, w.axle->localPosition());
  }
  EXPECT_FALSE(bike.NeutralGear) << "the automatic gearbox clears neutral";
}

TEST_F(DriveModel, AnAiControllerAnnouncesItselfAndLeavesItsWheelsOnTheDefaultLayer) {
  testing_support::LogCapture log;
  // Logging is on only around the spawn, so the message is counted for this one controller and
  // must appear while the bike is being created.
  engine::Log::setEnabled(true);
  BikeControllerBase& ai = spawnWith(game::BikeTemplate::Driver::Computer, {}, {0.f, 0.45f, 0.f});
  engine::Log::setEnabled(false);
  EXPECT_NE(dynamic_cast<game::AIControl*>(&ai), nullptr);
  EXPECT_EQ(log.count("Calling Ai Script..."), 1);
  EXPECT_EQ(front(ai).object().layer(), 0);
  EXPECT_EQ(rear(ai).object().layer(), 0);

  makeFloor();
  // Ten units apart, so that the two bikes do not touch while they run the same inputs on the same
  // floor.
  BikeControl& player = spawn({}, {10.f, 0.45f, 0.f});
  ride(ai, 1.f, 0.f, 0.3f);
  ride(player, 1.f, 0.f, 0.3f);
  simulate(3.0);
  EXPECT_GT(ai.speed, 5.f);
  // Speed, gear, engine rpm and lean must all agree after three seconds. A difference in any
  // single step would have had time to grow.
  EXPECT_NEAR(ai.speed, player.speed, 1e-3f) << "and drives as the player's bike does";
  EXPECT_EQ(ai.currentGear, player.currentGear);
  EXPECT_NEAR(ai.motorRPM, player.motorRPM, 0.1f);
  EXPECT_NEAR(ai.leanAngle(), player.leanAngle(), 1e-3f);
}

TEST_F(DriveModel, DisabledItDoesNothingAndTheBodyKeepsItsState) {
  makeFloor();
  BikeControl& bike = spawn();
  simulate(1.0);
  ride(bike, 1.f);
  simulate(1.0);
  const float torque = rear(bike).motorTorque;
  // The torque has to be above 0, or the later check that it is unchanged would prove nothing.
  ASSERT_GT(torque, 0.f);
  bike.setEnabled(false);
  // A running controller would answer this pedal by braking and cutting the drive. Torques that
  // stay as they were show that the step is skipped entirely.
  ride(bike, 0.f, -1.f);
  simulate(0.5);
  EXPECT_EQ(rear(bike).motorTorque, torque) << "the last step's torques stay";
  EXPECT_EQ(rear(bike).brakeTorque, 0.f);
}

TEST_F(DriveModel, SkidMarksOnAWheelAreSwitchedWithItsGroundContactAndLaidWhileItSlides) {
  makeFloor();
  BikeControl& bike = settledManualBike(2);
  // The component is added to the wheel collider's own object after the bike was set up, so the
  // controller must be able to find marks that were not there from the start.
  auto& marks = rear(bike).object().add<game::SkidMarks>();
  simulate(1.0);
  EXPECT_TRUE(marks.enabled()) << "switched on by the ground contact";
  EXPECT_EQ(marks.laidCount(), 0) << "standing leaves no marks";

  ride(bike, 0.f, -1.f);  // both wheels lock
  // The speed is held at 30 while the wheels are locked, so the tyres slide over the floor for the
  // whole 20 steps and do not come to rest.
  simulateSteps(20, [&](int) { holdSpeed(bike, 30.f); });
  EXPECT_GT(marks.laidCount(), 5);
  const engine::SceneObject* mark = marks.mark(0);
  EXPECT_EQ(mark->parent(), nullptr) << "left on the ground, not carried with the bike";
  // The mark lies about 0.01 above the floor at height 0, which keeps the two surfaces from
  // coinciding.
  EXPECT_NEAR(mark->transform().position().y, 0.01f, 0.005f);

  bike.transform().setPosition(bike.transform().position() + glm::vec3(0.f, 5.f, 0.f));
  simulateSteps(3);
  EXPECT_FALSE(marks.enabled()) << "switched off in the air";
  // The count is taken in the air. After landing it may grow again, but it may neither fall below
  // this nor pass kMarks.
  const int laid = marks.laidCount();
  // Four seconds are ample for dropping back 5 units and settling on the floor.
  simulateSteps(200);
  EXPECT_TRUE(marks.enabled()) << "and on again after landing";
  EXPECT_LE(marks.laidCount(), game::SkidMarks::kMarks) << "a fixed set, reused";
  EXPECT_GE(marks.laidCount(), laid);
}

}  // namespace
