// How much of an image a fill shows.
#include "engine/ui/FillShape.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/UiImage.h"

namespace ui_tests {
namespace {

using engine::FillMethod;
using engine::FillOrigin;

// Measures the shapes that partial fills produce in the unit square, where y grows upwards. Radial
// fills come back as triangles: area() adds up their sizes to check how much is shown, and
// covers() probes single points to check which part it is, since the right amount on the wrong
// side has the same area. Horizontal fills come back as a box whose corners are compared directly.
// The last test checks how an image limits the amount it is given.
float area(const engine::FillTriangles& triangles) {
  float a = 0.f;
  for (const auto& t : triangles) {
    const glm::vec2 u = t[1] - t[0], v = t[2] - t[0];
    a += std::abs(u.x * v.y - u.y * v.x) * 0.5f;
  }
  return a;
}

// A point is inside a triangle when it lies on the same side of all three edges, whichever way the
// corners wind. One on an edge gives zero there, which rules nothing out.
bool covers(const engine::FillTriangles& triangles, glm::vec2 p) {
  for (const auto& t : triangles) {
    float sign = 0.f;
    bool inside = true;
    for (int i = 0; i < 3 && inside; ++i) {
      const glm::vec2 a = t[i], b = t[(i + 1) % 3];
      const float side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
      if (side != 0.f) {
        if (sign != 0.f && side * sign < 0.f) inside = false;
        sign = side;
      }
    }
    if (inside) return true;
  }
  return false;
}

TEST(RadialFill, EachEighthOfTheAmountCoversAnEighthOfTheImage) {
  // Measured from the middle of a side, each 45 degrees of turn takes in a right triangle with
  // legs of 0.5 and 0.5, an area of 0.125, so at these amounts area equals amount.
  for (float amount : {0.125f, 0.25f, 0.375f, 0.5f, 0.75f, 0.875f, 1.f})
    for (FillOrigin origin : {FillOrigin::Top, FillOrigin::Right, FillOrigin::Bottom, FillOrigin::Left})
      for (bool clockwise : {true, false}) {
        SCOPED_TRACE(testing::Message() << amount << " from origin " << int(origin) << (clockwise ? " cw" : " ccw"));
        EXPECT_NEAR(area(engine::radialFill(origin, clockwise, amount)), amount, 1e-5f);
      }
}

TEST(RadialFill, BetweenTheEighthsTheEdgeRunsStraightToTheSide) {
  // A twelfth of the turn from the top, clockwise: 30 degrees, the edge meeting the top
  // side at x = 0.5 + 0.5 tan 30.
  const float reach = 0.5f * std::tan(30.f * 3.14159265f / 180.f);
  // The triangle has legs 0.5 and reach, about 0.289, so its area is about 0.072 and not the 0.083
  // of the amount: between the eighths the two differ.
  EXPECT_NEAR(area(engine::radialFill(FillOrigin::Top, true, 1.f / 12.f)), 0.5f * 0.5f * reach, 1e-5f);
}

struct SweepCase {
  const char* what;
  FillOrigin origin;
  bool clockwise;
  float amount;
  glm::vec2 inside, outside;
};

const SweepCase kSweeps[] = {
    {"a quarter from the top, clockwise: the top-right", FillOrigin::Top, true, 0.25f, {0.8f, 0.8f}, {0.2f, 0.8f}},
    {"a quarter from the top, anticlockwise: the top-left", FillOrigin::Top, false, 0.25f, {0.2f, 0.8f}, {0.8f, 0.8f}},
    {"a quarter from the bottom, clockwise: the bottom-left", FillOrigin::Bottom, true, 0.25f, {0.2f, 0.2f},
     {0.8f, 0.2f}},
    {"a quarter from the right, clockwise: the bottom-right", FillOrigin::Right, true, 0.25f, {0.8f, 0.2f},
     {0.8f, 0.8f}},
    {"three quarters from the left, clockwise: all but the bottom-left", FillOrigin::Left, true, 0.75f, {0.8f, 0.2f},
     {0.2f, 0.2f}},
};

TEST(RadialFill, SweepsFromItsOriginTheWayItTurns) {
  for (const SweepCase& c : kSweeps) {
    SCOPED_TRACE(c.what);
    const auto shape = engine::radialFill(c.origin, c.clockwise, c.amount);
    EXPECT_TRUE(covers(shape, c.inside));
    EXPECT_FALSE(covers(shape, c.outside));
  }
}

TEST(RadialFill, NothingOrEverythingAtTheEndsAndBeyond) {
  EXPECT_TRUE(engine::radialFill(FillOrigin::Top, true, 0.f).empty());
  EXPECT_TRUE(engine::radialFill(FillOrigin::Top, true, -0.3f).empty());
  // NaN is false in every ordered comparison, so a check for amount <= 0 alone would let it
  // through.
  EXPECT_TRUE(engine::radialFill(FillOrigin::Top, true, std::nanf("")).empty());
  EXPECT_NEAR(area(engine::radialFill(FillOrigin::Top, true, 1.7f)), 1.f, 1e-5f);
}

TEST(HorizontalFill, GrowsFromTheLeftOrFromTheRight) {
  const engine::FillBox left = engine::fillBox(FillMethod::Horizontal, FillOrigin::Left, 0.3f);
  EXPECT_EQ(left.min, glm::vec2(0.f, 0.f));
  EXPECT_EQ(left.max, glm::vec2(0.3f, 1.f));
  const engine::FillBox right = engine::fillBox(FillMethod::Horizontal, FillOrigin::Right, 0.3f);
  EXPECT_NEAR(right.min.x, 0.7f, 1e-6f);
  EXPECT_EQ(right.max, glm::vec2(1.f));
  EXPECT_TRUE(engine::fillBox(FillMethod::Horizontal, FillOrigin::Left, 0.f).empty());
  EXPECT_FALSE(engine::fillBox(FillMethod::None, FillOrigin::Left, 0.f).empty()) << "no fill shows all of it";
}

TEST(UiImageFill, TheAmountIsKeptWithinZeroAndOne) {
  engine::UiImage img;
  // The first pair fixes the element type, which lets the others be plain braces.
  for (auto [given, kept] : {std::pair{0.4f, 0.4f}, {-1.f / 7.f, 0.f}, {1.5f, 1.f}, {std::nanf(""), 0.f}}) {
    img.setFillAmount(given);
    EXPECT_EQ(img.fillAmount(), kept) << given;
  }
}

}  // namespace
}  // namespace ui_tests
