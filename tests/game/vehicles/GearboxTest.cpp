// The motorbike's gearbox and engine: the manual and automatic ladders with their
// settling delays, the speed limits, the rpm limiter and the efficiency curve.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/SoundSource.h"
#include "tests/game/vehicles/BikeFixture.h"

namespace {

using game::BikeControl;
using game::BikeTuning;

class Gearbox : public bike_test::BikeFixture {
 protected:
  static BikeTuning manual() {
    BikeTuning t;
    t.setting.automaticGear = false;
    return t;
  }
  // The gear-change sound, stopped so the next accepted change is seen starting it.
  static engine::SoundSource& gearSound(BikeControl& bike) {
    bike.bikeSounds.switchGear->stop();
    return *bike.bikeSounds.switchGear;
  }
};

TEST_F(Gearbox, ManualLadderFromANewBikeWithItsSettlingDelays) {
  BikeControl& bike = spawn(manual());
  ASSERT_EQ(bike.currentGear, 0);
  ASSERT_TRUE(bike.NeutralGear) << "a new bike with a manual gearbox stands in neutral";
  enum class Shift { Up, Down };
  struct Row {
    double after;  // seconds since the previous row
    Shift shift;
    int gear;
    bool neutral;
    bool accepted;
    const char* what;
  } rows[] = {
      {0.0, Shift::Up, 1, false, true, "neutral to first"},
      {0.9, Shift::Down, 1, false, false, "an up-shift blocks every change for 1.0 s"},
      {0.2, Shift::Down, 0, true, true, "first to neutral once the second is over"},
      {0.04, Shift::Down, 0, true, false, "a down-shift blocks for 0.1 s"},
      {0.08, Shift::Down, 0, false, true, "neutral to reverse"},
      {0.12, Shift::Down, 0, false, false, "nothing below reverse"},
      {0.0, Shift::Up, 0, true, true, "reverse up goes to neutral, not to first"},
      {1.04, Shift::Up, 1, false, true, "neutral to first again"},
      {1.04, Shift::Up, 2, false, true, "and on up the forward gears"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    waitWithBikeOff(bike, row.after);
    engine::SoundSource& sound = gearSound(bike);
    row.shift == Shift::Up ? bike.ShiftUp() : bike.ShiftDown();
    EXPECT_EQ(bike.currentGear, row.gear);
    EXPECT_EQ(bike.NeutralGear, row.neutral);
    EXPECT_EQ(sound.isPlaying(), row.accepted) << "the gear-change sound plays for accepted changes only";
  }
}

TEST_F(Gearbox, TopGearIsTheLastRatioAndReverseIsTheBottom) {
  struct Row {
    bool automatic;
    std::vector<float> gears;
    int gear;
    bool neutral;
    bool up;
    const char* what;
  } rows[] = {
      {false, {-10.f, 9.f, 6.f, 4.5f, 3.f, 2.5f}, 5, false, true, "gear 5 of six ratios is the top, not 6"},
      {true, {-10.f, 9.f, 6.f, 4.5f, 3.f, 2.5f}, 5, false, true, "the same with the automatic gearbox"},
      {false, {-8.f, 7.f, 4.f}, 2, false, true, "a bike with two forward gears tops out at 2"},
      {false, {-10.f, 9.f, 6.f, 4.5f, 3.f, 2.5f}, 0, false, false, "manual reverse is the bottom"},
      {true, {-10.f, 9.f, 6.f, 4.5f, 3.f, 2.5f}, 0, false, false, "automatic reverse is the bottom"},
      // Neutral is never set by the automatic gearbox; set from outside, the gear still
      // never goes below reverse.
      {true, {-10.f, 9.f, 6.f, 4.5f, 3.f, 2.5f}, 0, true, false, "automatic with neutral set by hand"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    BikeTuning t;
    t.setting.automaticGear = row.automatic;
    t.setting.gears = row.gears;
    BikeControl& bike = spawn(t);
    bike.setEnabled(false);
    bike.currentGear = row.gear;
    bike.NeutralGear = row.neutral;
    engine::SoundSource& sound = gearSound(bike);
    row.up ? bike.ShiftUp() : bike.ShiftDown();
    EXPECT_EQ(bike.currentGear, row.gear);
    if (!row.neutral) {
      EXPECT_FALSE(sound.isPlaying()) << "a refused change plays nothing";
    }
    bike.object().destroy();
  }
}

TEST_F(Gearbox, AutomaticFromRestShiftsIntoFirstThenBackPedalEngagesReverseUpToItsLimit) {
  makeFloor();
  BikeControl& bike = spawn();
  simulate(1.5);
  ASSERT_EQ(bike.currentGear, 0);
  EXPECT_FALSE(bike.NeutralGear) << "the automatic gearbox starts in reverse, never neutral";

  ride(bike, 1.f);
  simulateSteps(1);
  EXPECT_EQ(bike.currentGear, 1) << "throttle below speed 5 in gear 0 shifts up";
  simulate(0.6);
  ride(bike, 0.f);
  simulate(4.0);
  ASSERT_LT(bike.speed, 1.f) << "rolled to a stop on the rolling resistance";
  ASSERT_EQ(bike.currentGear, 1);

  ride(bike, 0.f, -1.f);
  simulateSteps(1);
  EXPECT_EQ(bike.currentGear, 0) << "back pedal in first below speed 1 shifts down";
  EXPECT_TRUE(bike.Backward);
  EXPECT_GT(bike.throttle(), 0.f) << "standing in gear 0, the back pedal becomes throttle";

  // The ratio -10 drives the bike backwards until speed 60; from there the motor gives
  // nothing, and while the rear wheel turns no faster than wanted the brake holds it.
  int braked = 0;
  simulateSteps(1500, [&](int) {
    if (bike.speed >= 60.f) {
      EXPECT_EQ(rear(bike).motorTorque, 0.f);
      if (rear(bike).brakeTorque == 2000.f) ++braked;
    }
  });
  EXPECT_GT(braked, 0) << "the over-speed brake came on";
  EXPECT_LT(forwardSpeed(bike), 0.f) << "moving backwards";
  EXPECT_EQ(bike.currentGear, 0);
}

TEST_F(Gearbox, NoDriveTorqueAtOrAboveTheSpeedLimitsOnlyTheOverSpeedBrake) {
  makeFloor();
  struct Row {
    int gear;
    float speed;
    bool backPedal;
    bool limited;
    const char* what;
  } rows[] = {
      {1, 219.f, false, false, "first just under the forward limit drives"},
      {1, 221.f, false, true, "first over the forward limit: no torque, brake 2000"},
      {4, 225.f, false, true, "any forward gear"},
      {0, 59.f, true, false, "reverse just under its limit drives backwards"},
      {0, 61.f, true, true, "reverse over its limit"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    BikeControl& bike = settledManualBike(row.gear);
    bike.Backward = row.gear == 0;  // as if it had stood still in gear 0
    ride(bike, row.backPedal ? 0.f : 1.f, row.backPedal ? -1.f : 0.f);
    const float sign = row.gear == 0 ? -1.f : 1.f;
    simulateSteps(1, [&](int) { holdSpeed(bike, sign * row.speed); });
    ASSERT_NEAR(bike.speed, row.speed, 0.01f);
    if (row.limited) {
      EXPECT_EQ(rear(bike).motorTorque, 0.f);
      EXPECT_EQ(rear(bike).brakeTorque, 2000.f);
    } else {
      // Efficiency 0.6 at rest: 120 × ratio × 0.6, on a wheel that had no torque before.
      EXPECT_NEAR(rear(bike).motorTorque, 120.f * bike.bikeSetting.gears[std::size_t(row.gear)] * 0.6f, 1.f);
      EXPECT_EQ(rear(bike).brakeTorque, 0.f);
    }
    bike.object().destroy();
    runFrames(1, 0.f);
  }
}

TEST_F(Gearbox, EfficiencyTableByEngineRpm) {
  BikeControl& bike = spawn();
  struct Row {
    float rpm, efficiency;
  } rows[] = {
      {-50.f, 0.6f},   // below the table: its first entry
      {0.f, 0.6f},     {249.f, 0.6f}, {250.f, 0.65f},  // 250 rpm an entry, the integer part
      {1749.f, 0.9f},  {1750.f, 1.f}, {2249.f, 1.f}, {2250.f, 0.95f},  // the peak, 1750 to 2249
      {5249.f, 0.1f},  {5250.f, 0.05f}, {9000.f, 0.05f},  // the last entry from 5250 on
  };
  for (const Row& row : rows) EXPECT_FLOAT_EQ(bike.efficiencyAt(row.rpm), row.efficiency) << row.rpm << " rpm";
}

TEST_F(Gearbox, EngineRpmFollowsTheWheelAndTheLimiterDropsItTo5200) {
  makeFloor();
  struct Row {
    float before;    // motorRPM going into the step; the wheel stands, so it keeps 95 %
    float after;
    float efficiency;
  } rows[] = {
      {0.f, 0.f, 0.6f},
      {2105.f, 1999.75f, 1.f},   // into the peak of the curve
      {5789.f, 5499.55f, 0.05f},  // just under the limit stays
      {5800.f, 5200.f, 0.1f},    // 5510 is past the limit: back to 5200
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.before);
    BikeControl& bike = settledManualBike(1);
    ride(bike, 1.f);
    bike.motorRPM = row.before;
    simulateSteps(1);
    EXPECT_NEAR(bike.motorRPM, row.after, 1.f);
    EXPECT_NEAR(rear(bike).motorTorque, 120.f * 9.f * row.efficiency, 1.f) << "drive torque at that rpm";
    bike.object().destroy();
    runFrames(1, 0.f);
  }
}

}  // namespace
