#include "game/common/MathHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Euler.h"

namespace {

using game::clamp;
using game::clamp01;
using game::lerp;
using game::lerpAngle;
using game::stepToward;
using game::wrap;

TEST(MathHelpers, LerpLimitsItsFractionSoItNeverOvershoots) {
  struct Row {
    float a, b, t, expected;
  } rows[] = {
      {0.f, 10.f, 0.25f, 2.5f},   // a quarter of the way
      {0.f, 10.f, 1.f, 10.f},     // all the way
      {0.f, 10.f, 3.f, 10.f},     // a fraction above 1 (dt × 10 in a long frame) stops at b
      {0.f, 10.f, -0.5f, 0.f},    // a negative fraction stays at a
      {8.f, 0.f, 0.1f, 7.2f},     // a tenth of the gap, downwards (brake lights)
  };
  for (const Row& r : rows) EXPECT_FLOAT_EQ(lerp(r.a, r.b, r.t), r.expected) << r.a << " to " << r.b << " by " << r.t;
}

TEST(MathHelpers, LerpAngleGoesTheShorterWayRound) {
  struct Row {
    float a, b, t, expected;
  } rows[] = {
      {350.f, 10.f, 0.5f, 360.f},   // across 0 upwards, not back through 180
      {10.f, 350.f, 0.5f, 0.f},     // across 0 downwards
      {0.f, 90.f, 0.5f, 45.f},      // plain
      {0.f, -45.f, 1.f, -45.f},     // negative targets are reached as they are (the lean)
      {0.f, 720.f + 30.f, 1.f, 30.f},  // whole turns drop out
      {0.f, 30.f, 2.f, 30.f},       // the fraction is limited
  };
  for (const Row& r : rows)
    EXPECT_NEAR(lerpAngle(r.a, r.b, r.t), r.expected, 1e-4f) << r.a << " to " << r.b << " by " << r.t;
}

TEST(MathHelpers, StepTowardMovesByAtMostTheStepAndLandsExactlyOnTheTarget) {
  struct Row {
    float a, b, d, expected;
  } rows[] = {
      {100.f, 0.f, 0.2f, 99.8f},  // a step down (the boost reserve draining)
      {0.f, 100.f, 0.1f, 0.1f},   // a step up
      {0.05f, 0.f, 0.1f, 0.f},    // closer than a step: exactly on the target (shiftTime reaches 0)
      {1.f, 1.f, 0.1f, 1.f},      // already there
  };
  for (const Row& r : rows) EXPECT_FLOAT_EQ(stepToward(r.a, r.b, r.d), r.expected);

  // shiftTime counts down by 0.1 a step and must reach exactly 0 after ten steps.
  float shiftTime = 1.f;
  int steps = 0;
  while (shiftTime != 0.f && steps < 100) {
    shiftTime = stepToward(shiftTime, 0.f, 0.1f);
    ++steps;
  }
  EXPECT_EQ(steps, 10);
}

TEST(MathHelpers, StepTowardForPointsFollowsTheStraightLine) {
  const glm::vec3 moved = stepToward(glm::vec3(0.f), glm::vec3(3.f, 4.f, 0.f), 1.f);
  EXPECT_NEAR(moved.x, 0.6f, 1e-6f);
  EXPECT_NEAR(moved.y, 0.8f, 1e-6f);
  EXPECT_EQ(stepToward(glm::vec3(1.f), glm::vec3(1.f, 1.f, 1.5f), 1.f), glm::vec3(1.f, 1.f, 1.5f));
  EXPECT_EQ(stepToward(glm::vec3(2.f), glm::vec3(2.f), 0.f), glm::vec3(2.f)) << "no division by a zero distance";
}

TEST(MathHelpers, ClampAndWrap) {
  EXPECT_EQ(clamp(5.f, 1.f, 30.f), 5.f);
  EXPECT_EQ(clamp(0.5f, 1.f, 30.f), 1.f);
  EXPECT_EQ(clamp(40.f, 1.f, 30.f), 30.f);
  EXPECT_EQ(clamp01(-2.f), 0.f);
  EXPECT_EQ(clamp01(0.4f), 0.4f);
  EXPECT_EQ(clamp01(7.f), 1.f);

  struct Row {
    float x, length, expected;
  } rows[] = {
      {370.f, 360.f, 10.f},    // one turn too far
      {-10.f, 360.f, 350.f},   // negative spins wrap up from the top (a wheel rolling back)
      {720.f, 360.f, 0.f},     // whole turns give 0, never 360
      {-720.f, 360.f, 0.f},
  };
  for (const Row& r : rows) EXPECT_NEAR(wrap(r.x, r.length), r.expected, 1e-4f) << r.x;
  // A tiny negative angle rounds to a whole turn in float; it must still come back below it.
  const float tiny = wrap(-1e-6f, 360.f);
  EXPECT_GE(tiny, 0.f);
  EXPECT_LT(tiny, 360.f);
}

TEST(MathHelpers, LerpRotationBlendsAndNormalisesAlongTheShorterWay) {
  const glm::quat a = engine::quatFromEuler({0.f, 0.f, 0.f});
  const glm::quat b = engine::quatFromEuler({0.f, 90.f, 0.f});
  const glm::quat half = game::lerpRotation(a, b, 0.5f);
  EXPECT_NEAR(glm::length(half), 1.f, 1e-6f);
  EXPECT_NEAR(engine::eulerFromQuat(half).y, 45.f, 1e-3f) << "halfway between two turns of equal size";
  // The same rotation written as -q must not send the blend the long way round.
  const glm::quat viaNegative = game::lerpRotation(a, -b, 0.5f);
  EXPECT_NEAR(std::fabs(glm::dot(viaNegative, half)), 1.f, 1e-6f);
  EXPECT_NEAR(std::fabs(glm::dot(game::lerpRotation(a, b, 4.f), b)), 1.f, 1e-6f) << "the fraction is limited";
  EXPECT_NEAR(std::fabs(glm::dot(game::lerpRotation(a, b, -1.f), a)), 1.f, 1e-6f);
}

}  // namespace
