/*
 * Feeds known frame times to the statistics and checks the percentiles and the limit on how many
 * frames are kept.
 */
#include "engine/render/FrameTimeStats.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameTimeStats, PercentilesAreNearestRankOverTheKeptFrames) {
  engine::FrameTimeStats s(100);
  EXPECT_EQ(s.p99(), 0.0) << "no frames yet";
  for (int i = 1; i <= 100; ++i) s.add(i * 0.001);  // 1 ms .. 100 ms
  // Nearest rank picks a real sample: the 50th of 100 is 50 ms, with no averaging with the 51st.
  EXPECT_DOUBLE_EQ(s.median(), 0.050);
  EXPECT_DOUBLE_EQ(s.p99(), 0.099);
  EXPECT_DOUBLE_EQ(s.percentile(100), 0.100);
  EXPECT_DOUBLE_EQ(s.percentile(0), 0.001);
  EXPECT_DOUBLE_EQ(s.last(), 0.100);
}

TEST(FrameTimeStats, KeepsOnlyTheLatestFrames) {
  engine::FrameTimeStats s(3);
  for (double v : {0.5, 0.001, 0.002, 0.003}) s.add(v);
  EXPECT_EQ(s.count(), 3u);
  EXPECT_EQ(s.samples(), (std::vector<double>{0.001, 0.002, 0.003}));
  EXPECT_DOUBLE_EQ(s.maximum(), 0.003) << "the old spike has left";
}

}  // namespace
