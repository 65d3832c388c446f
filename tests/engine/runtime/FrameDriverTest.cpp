#include "engine/runtime/FrameDriver.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"

namespace {

TEST(FrameDriver, HeadlessRunsFixedFramesUntilTheGameTimeLimit) {
  engine::Engine e;
  e.scenes().define({"S", 0, [] {}, {}});
  ASSERT_TRUE(e.start(0));
  engine::RunLimits limits;
  limits.maxGameSeconds = 2.0;
  EXPECT_EQ(engine::runHeadless(e, 0.02f, limits), 0);
  EXPECT_EQ(e.time().frame(), 100);
  EXPECT_NEAR(e.time().realSinceStart(), 2.0, 1e-6);
}

TEST(FrameDriver, HeadlessStopsWhenTheGameQuits) {
  engine::Engine e;
  e.scenes().define({"S", 0, [] {}, {}});
  ASSERT_TRUE(e.start(0));
  e.requestQuit(4);
  e.requestQuit(0);  // the first code wins
  EXPECT_EQ(engine::runHeadless(e, 0.02f, {}), 4);
  EXPECT_EQ(e.time().frame(), 0);
}

TEST(FrameDriver, RealTimeIsPacedToTheTargetRate) {
  engine::Engine e;
  e.scenes().define({"S", 0, [] {}, {}});
  ASSERT_TRUE(e.start(0));
  engine::RunLimits limits;
  limits.maxRealSeconds = 0.2;
  engine::runRealtime(e, 50.f, limits);
  // Paced at 50 fps, 0.2 s can hold at most about ten frames however fast the machine is.
  EXPECT_GE(e.time().frame(), 1);
  EXPECT_LE(e.time().frame(), 12);
}

}  // namespace
