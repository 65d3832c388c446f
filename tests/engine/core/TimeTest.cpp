/*
 * Feeds made-up frame times to Time and checks the clocks and the number of physics steps that
 * follow. beginFrame caps the real time, scales it into game time and lets physics time build up;
 * takeDuePhysicsSteps then hands out the whole steps owed. The scale and the hold act on game
 * time, while real time runs on regardless.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

int stepsOver(Time& t, int frames, float dt) {
  int steps = 0;
  for (int i = 0; i < frames; ++i) {
    t.beginFrame(dt);
    // Taken after each beginFrame, as a game loop would, with the fraction of a step carried over
    // to later frames.
    steps += t.takeDuePhysicsSteps();
  }
  return steps;
}

TEST(Time, PhysicsStepsFollowScaledTime) {
  struct Case {
    float scale;
    int frames;
    float dt;
    int steps;
    const char* what;
  } cases[] = {
      {1.f, 50, 0.02f, 50, "one step a frame at 50 fps"},
      {1.f, 60, 1.f / 60.f, 50, "a second of 60 fps frames is 50 steps"},
      {0.f, 60, 1.f / 60.f, 0, "time scale 0 stops physics"},
      {0.3f, 600, 1.f / 60.f, 150, "slow motion 0.3: ten real seconds are three of game time"},
      {0.15f, 300, 1.f / 60.f, 37, "slow motion 0.15: five real seconds are 0.75 s of game time"},
  };
  for (const auto& c : cases) {
    // A fresh Time for each row, so no left-over fraction of a step reaches the next one.
    Time t;
    t.setTimeScale(c.scale);
    // In the last row 0.75 s / 0.02 s is 37.5: 37 steps run and half a step stays owed.
    EXPECT_EQ(stepsOver(t, c.frames, c.dt), c.steps) << c.what;
  }
}

TEST(Time, SlowMotionSpreadsStepsEvenly) {
  Time t;
  t.setTimeScale(0.3f);
  // 0.3 of a 1/60 s frame is 0.005 s: a step every fourth frame, never two at once.
  std::vector<int> pattern;
  for (int i = 0; i < 16; ++i) {
    t.beginFrame(1.f / 60.f);
    pattern.push_back(t.takeDuePhysicsSteps());
  }
  for (int i = 0; i < 16; ++i) EXPECT_EQ(pattern[std::size_t(i)], i % 4 == 3 ? 1 : 0) << "frame " << i;
}

TEST(Time, ClocksAndDeltas) {
  Time t;
  t.beginFrame(0.1f);
  t.setTimeScale(0.5f);
  t.beginFrame(0.1f);
  EXPECT_FLOAT_EQ(t.deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(t.realDeltaTime(), 0.1f);
  // The first frame ran at full scale and the second at half: 0.1 + 0.05.
  EXPECT_NEAR(t.sinceStart(), 0.15, 1e-6);
  EXPECT_NEAR(t.realSinceStart(), 0.2, 1e-6);
  EXPECT_EQ(t.frame(), 2);
  t.markSceneLoaded();
  t.beginFrame(0.2f);
  // The 0.2 s frame after the mark counts at scale 0.5.
  EXPECT_NEAR(t.sinceSceneLoad(), 0.1, 1e-6);

  // Inside a physics step the delta is the step.
  t.beginPhysicsStep();
  EXPECT_FLOAT_EQ(t.deltaTime(), Time::kPhysicsStep);
  t.endPhysicsStep();
  EXPECT_FLOAT_EQ(t.deltaTime(), 0.1f);
}

TEST(Time, AHitchIsCappedAndNegativeScaleIsZero) {
  Time t;
  t.beginFrame(5.f);
  EXPECT_FLOAT_EQ(t.realDeltaTime(), Time::kMaxFrameTime);
  // Uncapped, five seconds would owe 250 steps in a single frame.
  EXPECT_EQ(t.takeDuePhysicsSteps(), 12);
  t.setTimeScale(-1.f);
  EXPECT_EQ(t.timeScale(), 0.f);

  // A frame time that is no number counts as none, instead of making every later time NaN.
  Time n;
  n.beginFrame(0.5f);
  n.beginFrame(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(n.realDeltaTime(), 0.f);
  // The 0.5 s frame was cut to the cap, and the NaN frame added nothing to it.
  EXPECT_FLOAT_EQ(float(n.realSinceStart()), Time::kMaxFrameTime);
}

TEST(Time, HeldGameTimeStandsStillWhileRealTimeRunsOn) {
  Time t;
  t.setTimeScale(0.3f);  // a slow motion that was running when the ad came up
  t.beginFrame(0.1f);
  t.takeDuePhysicsSteps();
  t.holdGameTime(true);
  EXPECT_EQ(stepsOver(t, 10, 0.1f), 0) << "no physics behind the ad";
  EXPECT_EQ(t.deltaTime(), 0.f);
  // Just the frame before the hold counts: 0.3 * 0.1.
  EXPECT_NEAR(t.sinceStart(), 0.03, 1e-6);
  // One frame before the hold and ten during it, 0.1 s each.
  EXPECT_NEAR(t.realSinceStart(), 1.1, 1e-6);
  EXPECT_FLOAT_EQ(t.timeScale(), 0.3f) << "the scale is left for whoever set it";

  t.holdGameTime(false);
  t.beginFrame(0.1f);
  EXPECT_FLOAT_EQ(t.deltaTime(), 0.03f) << "the slow motion goes on where it was";
  // 0.03 from before the hold and 0.03 from this frame; the held second is not made up for.
  EXPECT_NEAR(t.sinceStart(), 0.06, 1e-6);
}

}  // namespace
}  // namespace engine
