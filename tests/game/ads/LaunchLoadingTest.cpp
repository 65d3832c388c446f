#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/ads/AdFixture.h"
#include "engine/core/EventNames.h"

namespace {

using Strings = std::vector<std::string>;

class LaunchLoading : public ads_testing::AdFixture {
 protected:
  float menuPrepared = 1.f;  // how far the menu scene's preparation is (1: switch now)

  void SetUp() override {
    // The second function reads menuPrepared each time it is asked, so a test can hold the load
    // back and release it in mid-run.
    engine.scenes().define({"Menu", 1, [] { engine::SceneObject::create("Menupage"); },
                            [this] { return menuPrepared; }});
  }
  game::AdManager& launchWithSequence() { return launch({}, true); }

  // The game times of the events named `ev` (with `field` equal to `value` when given).
  std::vector<double> timesOf(std::string_view ev, const std::string& field = {}, const std::string& value = {}) {
    std::vector<double> out;
    for (const auto& e : events)
      if (e.ev == ev && (field.empty() || e.text(field) == value)) out.push_back(e.t);
    return out;
  }
  std::string label() const { return manager->LoadingTxt->text(); }
  // The bar's fill as the label would say it.
  std::string barShows() const {
    // Rounds instead of cutting off, because a float fill times 100 can land just below the whole
    // number that the label shows.
    return "Loading " + std::to_string(int(std::lround(manager->LoadingBar->fillAmount() * 100.f))) + "%";
  }
};

TEST_F(LaunchLoading, TheLoadingScreenShowsTheMenuLoadsAfterThreeSecondsAndTheLaunchActionFollowsThreeSecondsLater) {
  launchWithSequence();
  // Three seconds of waiting, three more until the launch action, and one to spare.
  runSeconds(7);
  const auto shown = timesOf(engine::ev::PageShown, "page", "Loading");
  const auto menu = timesOf(engine::ev::SceneLoad, "name", "Menu");
  const auto hidden = timesOf(engine::ev::PageHidden, "page", "Loading");
  const auto launchAd = timesOf(engine::ev::ReportAction, "action", "Launch_Ad");
  // These sizes are ASSERTs because the lines below read element 0 of each list.
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(menu.size(), 1u);
  ASSERT_EQ(hidden.size(), 1u);
  ASSERT_EQ(launchAd.size(), 1u);
  EXPECT_LT(shown[0], 0.05);
  EXPECT_GE(menu[0], 3.0);
  EXPECT_LT(menu[0], 3.1);
  EXPECT_EQ(hidden[0], menu[0]) << "hidden when the menu scene is in";
  EXPECT_NEAR(launchAd[0] - menu[0], 3.0, 0.02);
  EXPECT_TRUE(manager->IsMenuLoaded);
  EXPECT_TRUE(manager->IsLaunchAdChecked);
  EXPECT_FALSE(manager->IsForceHideBannerAd) << "banners may show from the menu on";
}

TEST_F(LaunchLoading, TheLabelCountsOnItsOwnToTheTargetAndOnlyRealProgressBeyondItMovesItFurther) {
  menuPrepared = 0.4f;  // the load reports 0.36 for as long as the test wants
  launchWithSequence();
  start();
  // Set after start(), so the count runs from 0 to 0.5 whatever the start put there.
  manager->DummyLoadingvalue = 0.5f;
  manager->DummyLoadingPercentage = 0.f;
  Strings seen;
  // Begins with one empty label, so that the index equals the frame number counted from 1.
  std::vector<std::string> afterFrame(1);
  int barBehind = 0;  // frames whose bar did not show the label's percentage
  // The target is reached at frame 501; the frames after it show that the count stops there
  // instead of running on.
  for (int frame = 1; frame <= 700; ++frame) {
    runFrames(1);
    afterFrame.push_back(label());
    // One entry per change of label, so a skipped number or a step back would break the comparison
    // with 0 to 50.
    if (seen.empty() || seen.back() != label()) seen.push_back(label());
    barBehind += barShows() != label();
  }
  EXPECT_EQ(barBehind, 0) << "the bar fills with the label";
  Strings counted;
  for (int n = 0; n <= 50; ++n) counted.push_back("Loading " + std::to_string(n) + "%");
  EXPECT_EQ(seen, counted);
  EXPECT_EQ(afterFrame[500], "Loading 49%") << "0.001 added 500 times in float stays below 0.5";
  EXPECT_EQ(afterFrame[501], "Loading 50%");
  // Real progress is recorded even while it is too low to show on the label.
  EXPECT_NEAR(manager->FinalLoadingPercentage, 0.36f, 1e-6) << "the load was running below the target";

  // 0.9 x 0.999 is 0.8991, above the target of 0.5, so it reaches the label, cut to 89 and not
  // rounded to 90.
  menuPrepared = 0.999f;
  runFrames(2);
  EXPECT_EQ(label(), "Loading 89%") << "0.9 x 0.999 of the scene's preparation";
  EXPECT_EQ(barShows(), label());
  menuPrepared = 1.f;
  runFrames(2);
  EXPECT_EQ(timesOf(engine::ev::SceneLoad, "name", "Menu").size(), 1u);
  EXPECT_EQ(label(), "Loading 89%") << "the self-count stays behind the real progress";
}

TEST_F(LaunchLoading, RealProgressShowsOnTheLabelOnlyAboveTheTarget) {
  launch();
  manager->DummyLoadingvalue = 0.5f;
  struct Row {
    float progress;
    const char* label;  // "" = left as it was
  } rows[] = {{0.3f, ""}, {0.5f, ""}, {0.75f, "Loading 75%"}, {0.9f, "Loading 90%"}, {0.999f, "Loading 99%"}};
  for (const Row& row : rows) {
    // Emptied before each call, so "" afterwards means that nothing was written. 0.5 equals the
    // target and is not above it, so it writes nothing; 0.999 is cut to 99.
    manager->LoadingTxt->setText("");
    manager->ShowLoadProgress(row.progress);
    EXPECT_EQ(label(), row.label) << row.progress;
    EXPECT_EQ(manager->FinalLoadingPercentage, row.progress);
  }
}

TEST_F(LaunchLoading, AFeedThatSwitchesAdsOffOpensTheMenuAtOnce) {
  launchWithSequence();
  runSeconds(1);
  // What the feed reader does when "AdsOn" (or "MenuAdOn") is 0.
  manager->RestartOpenMenuRoutine(0.f, true);
  // Goes on past the original three seconds, so a wait still running beside the new one would load
  // the menu a second time.
  runSeconds(4);
  const auto menu = timesOf(engine::ev::SceneLoad, "name", "Menu");
  ASSERT_EQ(menu.size(), 1u) << "the 3 s wait was replaced, not joined";
  EXPECT_LT(menu[0], 1.1);

  // A feed that arrives once the menu is open cannot load it again.
  manager->RestartOpenMenuRoutine(0.f, true);
  runSeconds(1);
  EXPECT_EQ(timesOf(engine::ev::SceneLoad, "name", "Menu").size(), 1u);
}

TEST_F(LaunchLoading, AMenuAdPictureThatIsAlreadyThereOpensTheMenuWithoutTheWait) {
  // Set before the manager is created, so the picture is already there when the sequence first
  // looks for it.
  beforeCreated = [](game::AdManager& m) { m.MenuAdTexture = fakePicture(); };
  launchWithSequence();
  // Far less than the three-second wait, so a load within these frames means the wait was skipped.
  runFrames(5);
  EXPECT_EQ(timesOf(engine::ev::SceneLoad, "name", "Menu").size(), 1u);
}

TEST_F(LaunchLoading, ReturningToTheMenuLaterShowsNoLoadingScreenAndFiresNoLaunchAction) {
  launchWithSequence();
  // Lets the whole launch finish, including its action, before the events are cleared.
  runSeconds(7);
  clearEvents();
  engine.scenes().load("Menu");  // after a level
  // Longer than the three seconds after which the launch action followed the first menu load, so a
  // repeat would show up.
  runSeconds(5);
  EXPECT_EQ(timesOf(engine::ev::SceneLoad, "name", "Menu").size(), 1u);
  EXPECT_TRUE(timesOf(engine::ev::PageShown).empty());
  EXPECT_TRUE(timesOf(engine::ev::ReportAction).empty());

  // The welcome gift page's closing asks for the menu again: the loading screen only hides.
  manager->Loading->show();
  manager->LoadFirstScene();
  // Longer than the wait before a menu load; the count of one below is still the load made by hand
  // above.
  runSeconds(4);
  EXPECT_FALSE(manager->Loading->shownSelf());
  EXPECT_EQ(timesOf(engine::ev::SceneLoad).size(), 1u);
}

}  // namespace
