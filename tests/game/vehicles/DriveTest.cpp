// The test bike (content/vehicles/Bike1.json) on a flat test course: acceleration through
// the gears, braking, a slalom on touch steering and a jump. Each prints its figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tests/game/vehicles/BikeFixture.h"

namespace {

using game::BikeControl;

// Rides one content-built bike along +z on a flat floor and judges it by what the scene reports:
// speed, gear, position and uprightness. A test takes a settled bike from testBike(), sets the
// controls with ride() and moves time on with simulateSteps(), 0.02 s a step. Controls stay in
// force until the next ride(), so a test calls it again to change them. Figures are printed before
// the assertions on them, so a failing run still shows its numbers.
class Course : public bike_test::BikeFixture {
 protected:
  // The floor has to be there before the settling second, or the bike would spend it falling.
  BikeControl& testBike() {
    makeFloor();
    BikeControl& bike = spawnFromContent("Bike1");
    simulate(1.0);  // settled on its springs
    return bike;
  }
  // Full throttle until `speed`; returns the seconds it took (-1 if not within `limit`).
  double accelerateTo(BikeControl& bike, float speed, double limit, std::vector<int>* gears = nullptr) {
    // Set once and left on: the bike is still at full throttle when this returns, so a caller that
    // wants anything else must call ride() itself.
    ride(bike, 1.f);
    // The limit becomes a count of steps: 20 s gives 1000, and the time returned is a whole number
    // of steps.
    for (int step = 1; step <= int(limit / 0.02); ++step) {
      simulateSteps(1);
      // Records changes only: 1, 1, 2, 2 is kept as 1, 2. The first look comes after one step, so
      // the gear at rest is not in the list.
      if (gears && (gears->empty() || gears->back() != bike.currentGear)) gears->push_back(bike.currentGear);
      if (bike.speed >= speed) return step * 0.02;
    }
    return -1.0;
  }
};

TEST_F(Course, FullThrottleFromRestShiftsUpThroughTheGearsPastSpeed100) {
  BikeControl& bike = testBike();
  std::vector<int> gears;
  const double seconds = accelerateTo(bike, 100.f, 20.0, &gears);
  // Here 100 / 2.7 is 37.0 m/s, and times 3.6 gives 133.3 km/h; bike.speed itself is in neither
  // unit.
  std::printf("[ figures  ] 0 to speed 100 (%.1f km/h): %.2f s, %.1f m; gears", 100.f / 2.7f * 3.6f, seconds,
              position(bike).z);
  for (int g : gears) std::printf(" %d", g);
  std::printf("\n");
  ASSERT_GT(seconds, 0.0) << "speed 100 not reached in 20 s";
  EXPECT_LT(seconds, 8.0);
  EXPECT_EQ(gears, (std::vector<int>{1, 2, 3, 4})) << "into first at once, then one gear at a time";
  // Carries on with the same list, so fourth gear is not entered twice. The returned time is
  // ignored; the gear reached is what counts.
  accelerateTo(bike, 140.f, 10.0, &gears);
  EXPECT_EQ(gears.back(), 5);
  EXPECT_GT(uprightness(bike), 0.99f);
  EXPECT_LT(std::fabs(position(bike).x), 0.5f) << "straight ahead";
}

TEST_F(Course, BrakingFromSpeed100StopsWithinABoundedDistance) {
  BikeControl& bike = testBike();
  ASSERT_GT(accelerateTo(bike, 100.f, 20.0), 0.0);
  // Replaces the full throttle that accelerateTo() left on.
  ride(bike, 0.f, -1.f);
  const glm::vec3 from = position(bike);
  int steps = 0;
  // The cap of 1000 steps, 20 s, lets a bike that never stops fail below instead of hanging the
  // run.
  while (bike.speed > 0.5f && steps < 1000) {
    simulateSteps(1);
    ++steps;
  }
  const float distance = glm::length(position(bike) - from);
  std::printf("[ figures  ] braking from speed 100: %.1f m in %.2f s\n", distance, steps * 0.02);
  EXPECT_LT(steps, 1000);
  // From 37 m/s, stopping in 60 m takes a mean 11.4 m/s², and in 10 m it takes 68.6.
  EXPECT_LT(distance, 60.f);
  EXPECT_GT(distance, 10.f) << "tyres that slide, not a wall";
  EXPECT_LT(std::fabs(position(bike).x - from.x), 1.f) << "in a straight line";
  EXPECT_GT(uprightness(bike), 0.99f);
}

TEST_F(Course, ASlalomOnTouchSteeringStaysUpright) {
  BikeControl& bike = testBike();
  // Cones 20 m apart, 3 m either side of the line; the rider aims 8 m ahead on a curve
  // through them and steers by the angle to it, as a thumb on the steering control would.
  constexpr float kStart = 20.f, kGap = 20.f, kSide = 3.f, kCruise = 55.f;
  constexpr int kCones = 10;
  // Half a sine wave per gap: 3 m to one side at z 30, back to 0 at 40, 3 m to the other side at
  // 50.
  auto line = [&](float z) { return z < kStart ? 0.f : kSide * std::sin(3.14159265f * (z - kStart) / kGap); };
  float lowestUp = 1.f, slowest = 1000.f, widest = 0.f;
  int crossings = 0;
  float lastX = 0.f;
  while (position(bike).z < kStart + kCones * kGap) {
    const glm::vec3 p = position(bike);
    const glm::vec3 aim = glm::vec3(line(p.z + 8.f), 0.f, p.z + 8.f) - p;
    const glm::vec3 nose = bike.transform().forward();
    // Positive when the aim lies further towards +x than the nose does. The gain of 2 below gives
    // full steering from half a radian.
    const float turn = std::atan2(aim.x, aim.z) - std::atan2(nose.x, nose.z);
    ride(bike, bike.speed < kCruise ? 1.f : 0.f, 0.f, std::clamp(2.f * turn, -1.f, 1.f));
    simulateSteps(1);
    const float x = position(bike).x;
    // The run-up is left out, or the start from rest would be the lowest speed.
    if (p.z > kStart) {
      lowestUp = std::min(lowestUp, uprightness(bike));
      slowest = std::min(slowest, bike.speed);
      widest = std::max(widest, std::fabs(x));
      if ((x > 0.f) != (lastX > 0.f)) ++crossings;
    }
    lastX = x;
    ASSERT_LT(engine.time().sinceStart(), 120.0) << "stuck at z " << p.z;
  }
  std::printf("[ figures  ] slalom of %d cones: swing %.2f m either side, lowest speed %.1f, lowest up %.4f\n", kCones,
              widest, slowest, lowestUp);
  EXPECT_GT(lowestUp, 0.98f) << "upright all the way";
  // The curve changes side at z 40, 60 and so on to 200, nine times before the end at 220; eight
  // allows for the rider cutting one.
  EXPECT_GE(crossings, kCones - 2) << "weaving from side to side";
  EXPECT_GT(widest, 1.5f);
  EXPECT_GT(slowest, 35.f);
  EXPECT_GT(bike.transform().forward().z, 0.8f) << "still heading down the course";
}

TEST_F(Course, ItLeavesARampFliesAndLandsUprightAndRidesOn) {
  makeRamp(60.f, 8.f, 15.f);
  BikeControl& bike = testBike();
  bool flying = false, landed = false;
  float takeOffZ = 0.f, landZ = 0.f, top = 0.f, upAtLanding = 0.f, lowestAfter = 1.f;
  int airSteps = 0;
  while (position(bike).z < 160.f && engine.time().sinceStart() < 60.0) {
    ride(bike, bike.speed < 80.f ? 1.f : 0.f);
    simulateSteps(1);
    // One wheel still on the ramp is not yet flight, and the first wheel to touch ends it.
    const bool up = !front(bike).isGrounded() && !rear(bike).isGrounded();
    // Only the first flight is measured; a bounce after landing must not overwrite its figures.
    if (up && !flying && !landed) {
      flying = true;
      takeOffZ = position(bike).z;
    }
    if (flying) {
      top = std::max(top, position(bike).y);
      // Counts the take-off step and the landing step too. More than 0.4 s means at least 21
      // steps.
      ++airSteps;
      if (!up) {
        flying = false;
        landed = true;
        landZ = position(bike).z;
        upAtLanding = uprightness(bike);
      }
    }
    if (landed) lowestAfter = std::min(lowestAfter, uprightness(bike));
  }
  std::printf("[ figures  ] jump off a 15 degree ramp at speed 80: %.1f m long, %.2f s, %.2f m high, up %.3f at landing\n",
              landZ - takeOffZ, airSteps * 0.02, top, upAtLanding);
  ASSERT_TRUE(landed);
  EXPECT_GT(landZ - takeOffZ, 8.f);
  EXPECT_GT(airSteps * 0.02, 0.4);
  EXPECT_GT(upAtLanding, 0.95f);
  EXPECT_GT(lowestAfter, 0.95f) << "and stays upright riding on";
  EXPECT_GE(position(bike).z, 160.f) << "rides on";
  EXPECT_GT(bike.speed, 60.f);
  EXPECT_TRUE(bike.grounded);
}

}  // namespace
