/*
 * Checks that the generator repeats its sequence for a seed and that its ranges keep their bounds.
 * Integer ranges leave out the top value, float ranges may reach it.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(Random, SameSeedSameSequenceOtherSeedOther) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const auto x = a.nextU32();
    EXPECT_EQ(x, b.nextU32());
    differs |= x != c.nextU32();
  }
  EXPECT_TRUE(differs);
}

TEST(Random, IntegerRangesExcludeTheTop) {
  Random r(1);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    const int v = r.range(-10, 10);
    ASSERT_GE(v, -10);
    ASSERT_LT(v, 10);
    seen.insert(v);
  }
  // 5000 draws over 20 values is about 250 for each, so a missing one means a wrong range.
  EXPECT_EQ(seen.size(), 20u);  // every value of -10..9 comes up
  // An empty or reversed range gives its first argument back.
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(7, 3), 7);
  for (int i = 0; i < 1000; ++i) {
    const int v = r.range(0, 2147483647);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 2147483647);
  }
}

TEST(Random, FloatRangesIncludeBothEnds) {
  Random r(7);
  // Both start outside 0.3..0.7 on the far side, so the first draw replaces them.
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = r.range(0.3f, 0.7f);
    ASSERT_GE(v, 0.3f);
    ASSERT_LE(v, 0.7f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 0.301f);
  EXPECT_GT(hi, 0.699f);
}

}  // namespace
}  // namespace engine
