/*
 * Checks how much friction a tyre curve allows at a given slip, by comparing limit() with values
 * worked out by hand. The five initialisers are the extremum slip and value, the asymptote slip
 * and value, and the stiffness.
 */
#include <gtest/gtest.h>

#include "engine/physics/WheelFrictionCurve.h"

namespace {

using engine::WheelFrictionCurve;

TEST(WheelFrictionCurve, GripsUpToTheExtremumThenFallsSmoothlyToTheAsymptote) {
  const WheelFrictionCurve curve{0.2f, 1.f, 0.6f, 0.5f, 1.f};
  struct Case {
    float slip;
    float limit;
    const char* why;
  };
  // Slip 0.3 lies a quarter of the way from 0.2 to 0.6, and 3 * 0.25^2 - 2 * 0.25^3 = 0.15625 of
  // the 0.5 fall is gone by then.
  const Case cases[] = {
      {0.f, 1.f, "at rest the tyre holds with its full grip"},
      {0.2f, 1.f, "up to the extremum slip"},
      {-0.2f, 1.f, "the sign of the slip does not matter"},
      {0.4f, 0.75f, "half way down, half way between the two values"},
      {0.3f, 1.f - 0.5f * 0.15625f, "a smoothstep: a quarter of the way gives 15.6 % of the fall"},
      {0.6f, 0.5f, "at the asymptote slip"},
      {5.f, 0.5f, "and beyond it, a sliding tyre"},
  };
  for (const Case& c : cases) EXPECT_NEAR(curve.limit(c.slip), c.limit, 1e-5f) << c.why << " (slip " << c.slip << ")";
}

TEST(WheelFrictionCurve, StiffnessScalesTheWholeCurveAndNothingGoesBelowZero) {
  WheelFrictionCurve curve{0.4f, 1.f, 0.8f, 0.5f, 1.f / 3.f};
  EXPECT_NEAR(curve.limit(0.1f), 1.f / 3.f, 1e-6f);
  EXPECT_NEAR(curve.limit(2.f), 0.5f / 3.f, 1e-6f);
  // A negative stiffness would turn the limit negative, so zero is expected instead.
  curve.stiffness = -1.f;
  EXPECT_EQ(curve.limit(0.1f), 0.f);
  const WheelFrictionCurve backwards{0.5f, 1.f, 0.2f, 0.3f, 1.f};  // asymptote before the extremum
  EXPECT_NEAR(backwards.limit(0.6f), 0.3f, 1e-6f);
}

}  // namespace
