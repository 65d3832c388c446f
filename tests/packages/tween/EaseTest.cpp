/*
 * Checks the easing curves and the punch shape as plain functions of progress, with no engine or
 * tween running. A table of known values drives the tests of fixed points and of the ends, while
 * the others sample curves finely to check symmetry, overshoot and direction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "packages/tween/Ease.h"

namespace {

using tween::Ease;
using tween::ease;

// One curve with its expected values; the name is only for failure messages.
struct CurveRow {
  Ease curve;
  const char* name;
  std::array<float, 5> at;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// The values follow from the formulas: quadratic out at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and
// cubic in at 0.25 is 0.25 cubed = 0.015625. The back curves go below 0 or above 1 on purpose.
const CurveRow kCurves[] = {
    {Ease::Linear, "linear", {0.f, 0.25f, 0.5f, 0.75f, 1.f}},
    {Ease::EaseInQuad, "in quad", {0.f, 0.0625f, 0.25f, 0.5625f, 1.f}},
    {Ease::EaseOutQuad, "out quad", {0.f, 0.4375f, 0.75f, 0.9375f, 1.f}},
    {Ease::EaseInOutQuad, "in-out quad", {0.f, 0.125f, 0.5f, 0.875f, 1.f}},
    {Ease::EaseInCubic, "in cubic", {0.f, 0.015625f, 0.125f, 0.421875f, 1.f}},
    {Ease::EaseOutCubic, "out cubic", {0.f, 0.578125f, 0.875f, 0.984375f, 1.f}},
    {Ease::EaseInOutCubic, "in-out cubic", {0.f, 0.0625f, 0.5f, 0.9375f, 1.f}},
    {Ease::EaseInSine, "in sine", {0.f, 0.0761205f, 0.2928932f, 0.6173166f, 1.f}},
    {Ease::EaseOutSine, "out sine", {0.f, 0.3826834f, 0.7071068f, 0.9238795f, 1.f}},
    {Ease::EaseInOutSine, "in-out sine", {0.f, 0.1464466f, 0.5f, 0.8535534f, 1.f}},
    // Already past 1 at a quarter, back on 1 at the half, a last small dip below.
    {Ease::Spring, "spring", {0.f, 1.118333f, 1.f, 0.998036f, 1.f}},
    // Past 1 from about 0.4 on, highest near 0.58.
    {Ease::EaseOutBack, "out back", {0.f, 0.817410f, 1.087697f, 1.064137f, 1.f}},
    {Ease::EaseInBack, "in back", {0.f, -0.064137f, -0.087698f, 0.182590f, 1.f}},
    {Ease::EaseInOutBack, "in-out back", {0.f, -0.043849f, 0.5f, 1.043849f, 1.f}},
};

TEST(Easing, EveryCurveAtFixedPoints) {
  const float ts[] = {0.f, 0.25f, 0.5f, 0.75f, 1.f};
  for (const CurveRow& row : kCurves)
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(ease(row.curve, ts[i]), row.at[i], 1e-5f) << row.name << " at " << ts[i];
}

TEST(Easing, EndsAreExactAndProgressOutsideTheRangeIsLimited) {
  for (const CurveRow& row : kCurves) {
    // Compared exactly, unlike the points between, so a finished movement lands on its target with
    // no rounding left over.
    EXPECT_EQ(ease(row.curve, 0.f), 0.f) << row.name;
    EXPECT_EQ(ease(row.curve, 1.f), 1.f) << row.name;
    EXPECT_EQ(ease(row.curve, -0.5f), 0.f) << row.name;
    EXPECT_EQ(ease(row.curve, 1.5f), 1.f) << row.name;
  }
  // Progress comes back unchanged, as on the linear curve.
  EXPECT_EQ(ease(Ease(99), 0.3f), 0.3f) << "an unknown stored curve moves evenly";
  EXPECT_EQ(int(Ease::EaseInQuad), 0) << "a stored 0 means ease-in quadratic";
}

TEST(Easing, OutCurvesMirrorInCurvesAndInOutCurvesAreSymmetric) {
  const Ease families[][3] = {{Ease::EaseInQuad, Ease::EaseOutQuad, Ease::EaseInOutQuad},
                              {Ease::EaseInCubic, Ease::EaseOutCubic, Ease::EaseInOutCubic},
                              {Ease::EaseInSine, Ease::EaseOutSine, Ease::EaseInOutSine},
                              {Ease::EaseInBack, Ease::EaseOutBack, Ease::EaseInOutBack}};
  for (const auto& f : families)
    for (float t = 0.f; t <= 1.f; t += 0.05f) {
      // For the quadratic pair at t = 0.25, in(0.75) is 0.5625 and out(0.25) is 0.4375, which add
      // up to 1.
      EXPECT_NEAR(ease(f[1], t), 1.f - ease(f[0], 1.f - t), 1e-5f) << int(f[1]) << " at " << t;
      // An in-out curve is its own mirror about the middle: the quadratic one gives 0.125 at 0.25
      // and 0.875 at 0.75.
      EXPECT_NEAR(ease(f[2], t), 1.f - ease(f[2], 1.f - t), 1e-5f) << int(f[2]) << " at " << t;
    }
}

// Finds the peak from 1001 samples, both ends included. The start value lies below anything the
// curves reach.
float highest(Ease curve) {
  float best = -10.f;
  for (int i = 0; i <= 1000; ++i) best = std::max(best, ease(curve, float(i) / 1000.f));
  return best;
}

TEST(Easing, SpringAndBackOvershootThenSettleOnTheEnd) {
  EXPECT_NEAR(highest(Ease::Spring), 1.12f, 0.01f);
  EXPECT_NEAR(highest(Ease::EaseOutBack), 1.10f, 0.01f);
  for (float t = 0.8f; t <= 1.f; t += 0.01f) {
    EXPECT_NEAR(ease(Ease::Spring, t), 1.f, 0.002f) << "settled at " << t;
    EXPECT_GE(ease(Ease::EaseOutBack, t), 1.f) << "back comes down onto 1 from above, at " << t;
  }
  // The non-springy curves never leave [0, 1] and never go backwards.
  for (Ease c : {Ease::Linear, Ease::EaseOutQuad, Ease::EaseInOutCubic, Ease::EaseInOutSine}) {
    // Starting from 0 also rules out a value below the range at the first sample.
    float last = 0.f;
    for (int i = 0; i <= 100; ++i) {
      const float v = ease(c, float(i) / 100.f);
      EXPECT_GE(v, last) << int(c);
      EXPECT_LE(v, 1.f) << int(c);
      last = v;
    }
  }
}

TEST(Easing, PunchSwingsBothWaysWithAFadingSwingAndRestsAtBothEnds) {
  EXPECT_EQ(tween::punchShape(0.f), 0.f);
  EXPECT_NEAR(tween::punchShape(1.f), 0.f, 1e-6f);
  float high = 0.f, low = 0.f, highAt = 0.f;
  for (int i = 0; i <= 1000; ++i) {
    const float t = float(i) / 1000.f, v = tween::punchShape(t);
    // The strict comparison keeps the earliest of equal peaks, and the comma puts both assignments
    // under the condition.
    if (v > high) high = v, highAt = t;
    low = std::min(low, v);
  }
  EXPECT_NEAR(high, 0.88f, 0.01f);
  EXPECT_LT(highAt, 0.15f) << "the largest swing comes first";
  EXPECT_NEAR(low, -0.63f, 0.01f);
  // 0.375 is less than half the first swing's 0.88.
  EXPECT_NEAR(tween::punchShape(0.625f), 0.375f, 1e-5f) << "a later swing is smaller";
}

}  // namespace
