/*
 * Checks when calls scheduled with callLater fire, and what cancels them. Before each test the
 * fixture loads a scene with one owner component and runs a frame, so the tests start from a
 * running scene. They schedule callbacks that write to local variables, advance the engine by
 * frames or seconds, and then read those variables. Delays count in game time, so the time scale
 * decides how much real time they take.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using engine::SceneObject;

class Calls : public testing_support::EngineFixture {
 protected:
  engine::Component* owner = nullptr;
  void SetUp() override {
    loadScene("S", 5, [this] { owner = &SceneObject::create("owner").add<engine::Component>(); });
    runFrames(1);
  }
};

TEST_F(Calls, FireAfterTheirDelayInGameTime) {
  // A negative value stands for "not fired yet", which the check after 1.9 s relies on.
  double firedAt = -1;
  const double start = engine.time().frameTime();
  owner->callLater("ShowResumePage", 2.f, [&] { firedAt = engine.time().frameTime(); });
  EXPECT_TRUE(owner->isCallPending("ShowResumePage"));
  runSeconds(1.9);
  EXPECT_LT(firedAt, 0);
  runSeconds(0.2);
  // A call fires in a frame, not between two, so it may come up to one frame of 1/60 s late.
  EXPECT_NEAR(firedAt - start, 2.0, 1.0 / 60 + 1e-6);
  EXPECT_FALSE(owner->isCallPending("ShowResumePage"));
}

TEST_F(Calls, StandStillAtTimeScaleZeroAndStretchInSlowMotion) {
  int fired = 0;
  owner->callLater("Longview2", 3.f, [&] { ++fired; });
  engine.time().setTimeScale(0.f);
  runSeconds(10);
  EXPECT_EQ(fired, 0);
  engine.time().setTimeScale(0.3f);
  // 9.9 s at scale 0.3 gives 2.97 s, just short of 3; the next 0.2 s brings it to 3.03.
  runSeconds(9.9);  // 3 s of game time at 0.3 is 10 s real
  EXPECT_EQ(fired, 0);
  runSeconds(0.2);
  EXPECT_EQ(fired, 1);
}

TEST_F(Calls, FireWhileHiddenButDieWithTheirObject) {
  int fired = 0;
  owner->callLater("A", 0.5f, [&] { ++fired; });
  owner->object().hide();
  runSeconds(1);
  EXPECT_EQ(fired, 1);

  owner->callLater("B", 0.5f, [&] { ++fired; });
  owner->object().destroy();
  runSeconds(1);
  EXPECT_EQ(fired, 1);
}

TEST_F(Calls, CancelByNameLeavesTheOthers) {
  std::vector<std::string> fired;
  owner->callLater("ShowResumePage", 1.f, [&] { fired.push_back("first"); });
  owner->callLater("ShowResumePage", 1.5f, [&] { fired.push_back("second"); });
  owner->callLater("Other", 1.f, [&] { fired.push_back("other"); });
  owner->cancelCalls("ShowResumePage");  // pushes the offer back, as a new hit does
  owner->callLater("ShowResumePage", 2.f, [&] { fired.push_back("again"); });
  // Three seconds pass every due time used here, including the 1.5 s of a cancelled call.
  runSeconds(3);
  EXPECT_EQ(fired, (std::vector<std::string>{"other", "again"}));
}

TEST_F(Calls, SameFrameCallsFireInDueOrderAndNewOnesWait) {
  std::vector<int> order;
  owner->callLater("x", 0.01f, [&] {
    order.push_back(2);
    owner->callLater("y", 0.f, [&] { order.push_back(4); });
  });
  // Scheduled second but due first, so it fires before both 0.01 s calls, which tie and keep the
  // order they were made in.
  owner->callLater("x", 0.005f, [&] { order.push_back(1); });
  owner->callLater("x", 0.01f, [&] { order.push_back(3); });
  runFrames(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  runFrames(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
