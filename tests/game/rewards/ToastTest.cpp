// The toast: a message for a few seconds of real time, replaced by the next one.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "game/rewards/ToastHandler.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using game::ToastHandler;

class Toast : public rewards_testing::RewardsFixture {
 protected:
  void SetUp() override {
    launch();
    start();
  }
  ToastHandler& toast() { return *ToastHandler::Instance; }
  // Keeps the toast page's own show and hide events in the order they came, so a test can tell a
  // toast that was hidden and shown again from one whose text was merely swapped.
  std::vector<std::string> pageSteps() const {
    std::vector<std::string> out;
    for (const auto& e : events)
      if ((e.ev == engine::ev::PageShown || e.ev == engine::ev::PageHidden) && e.text("page") == "ToastHandler")
        out.push_back(e.ev);
    return out;
  }
};

TEST_F(Toast, AMessageStaysAFewSecondsOfRealTimeInEverySceneAndLetsPressesThrough) {
  engine.scenes().define({"FinalScene", 2, [] { engine::SceneObject::create("LevelRoot"); }, {}});
  engine.scenes().load("FinalScene");
  runFrames(2);
  ASSERT_TRUE(ToastHandler::Instance) << "kept from the launch scene";
  engine.time().setTimeScale(0.f);  // a paused game does not keep it up
  manager->ShowToast("Reward ad not available now");
  EXPECT_TRUE(isShown(&toast()));
  EXPECT_EQ(toast().ToastTxt->text(), "Reward ad not available now");
  // Looks 0.1 s before and 0.1 s after the limit, which leaves room for the length of a frame.
  runSeconds(ToastHandler::kSeconds - 0.1);
  EXPECT_TRUE(isShown(&toast()));
  runSeconds(0.2);
  EXPECT_FALSE(isShown(&toast()));
  std::vector<engine::Graphic*> graphics;
  toast().object().getAllInChildren(graphics, true);
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(graphics.empty());
  for (const engine::Graphic* g : graphics) EXPECT_FALSE(g->raycastTarget) << g->object().name();
}

TEST_F(Toast, ASecondToastReplacesTheFirstAndStartsItsTimeAgain) {
  manager->ShowToast("1000 coins added successfully");
  // The first toast must still be up here, otherwise the second would report no page.hidden.
  runSeconds(2.0);
  clearEvents();
  manager->ShowToast(" Congratulations New Vehicle Unlocked");
  EXPECT_EQ(toast().ToastTxt->text(), " Congratulations New Vehicle Unlocked");
  EXPECT_EQ(pageSteps(), (std::vector<std::string>{"page.hidden", "page.shown"})) << "hidden and shown again";
  // This is 1.9 s past the end of the first toast's time, so a timer that was not restarted would
  // have hidden the page already.
  runSeconds(ToastHandler::kSeconds - 0.1);
  EXPECT_TRUE(isShown(&toast())) << "the first toast's time does not end the second";
  runSeconds(0.2);
  EXPECT_FALSE(isShown(&toast()));
}

}  // namespace
