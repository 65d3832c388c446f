// Unlock by video: which upgrade is offered, the video that unlocks it, the success panel.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>

#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Canvas.h"
#include "game/menus/WatchToUnlockPopUp.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using game::WatchToUnlockPopUp;

// Three upgrades numbered 2, 5 and 7 stand at positions 0, 1 and 2. As no number equals its
// position, a mix-up of the two shows in the results.
class WatchToUnlock : public rewards_testing::RewardsFixture {
 protected:
  void SetUp() override {
    openMenuQuietly();
    // The three lists run in parallel: position 1 is number 5, the name "Five" and the object
    // Upgrade5. They have to keep the same length and order.
    popup().UnlockUpgradeIndexs = {2, 5, 7};
    popup().UpgradeNames = {"Two", "Five", "Seven"};
    popup().AllUpgrades.clear();
    for (const char* name : {"Upgrade2", "Upgrade5", "Upgrade7"}) {
      auto& o = engine::SceneObject::create(name, manager->Upgrades_N_Camera.get());
      // Hidden from the start, so that onShow() reports only what the popup itself presents.
      o.hide();
      popup().AllUpgrades.push_back(&o);
    }
  }
  WatchToUnlockPopUp& popup() { return *WatchToUnlockPopUp::instance; }
  void unlock(std::initializer_list<int> numbers) {
    // The save is keyed by the upgrade's number: unlock({5}) sets Sportbike_5, which is position
    // 1.
    for (int n : numbers) temp->setInt("Sportbike_" + std::to_string(n), 1);
  }
  // The presentations on show, by position.
  std::vector<int> onShow() const {
    std::vector<int> out;
    for (std::size_t i = 0; i < WatchToUnlockPopUp::instance->AllUpgrades.size(); ++i)
      if (WatchToUnlockPopUp::instance->AllUpgrades[i]->shownSelf()) out.push_back(int(i));
    return out;
  }
};

// The search starts one past the stored cursor and wraps at the end. With cursor 0 and number 5
// unlocked, position 1 is passed over and 2 is offered; with cursor 2 and number 2 unlocked, it
// wraps to 0, passes it over and offers 1.
TEST_F(WatchToUnlock, TheOfferWalksTheListRoundFromTheOneAfterTheLastOfferedToTheNextLockedOne) {
  struct Row {
    const char* what;
    std::optional<int> cursor;  // stored "CurrentUpgradeIndex" (none: absent)
    std::initializer_list<int> unlocked;
    int offered;  // the position offered, where the cursor ends too
  } rows[] = {
      {"nothing offered yet: the first", std::nullopt, {}, 0},
      {"after the first: the second", 0, {}, 1},
      {"the next one unlocked is passed over", 0, {5}, 2},
      {"after the last: round to the first", 2, {}, 0},
      {"round, passing over the first", 2, {2}, 1},
      {"a cursor below -1 starts the list again", -5, {}, 0},
      {"a cursor past the end starts the list again", 99, {}, 0},
      {"the largest cursor does not overflow", std::numeric_limits<int>::max(), {}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The rows share one save, so the unlocks of the row before are removed first, and a row
    // without a cursor deletes the key instead of leaving the old value.
    for (int n : {2, 5, 7}) temp->deleteKey("Sportbike_" + std::to_string(n));
    unlock(row.unlocked);
    if (row.cursor) temp->setInt("CurrentUpgradeIndex", *row.cursor);
    else temp->deleteKey("CurrentUpgradeIndex");
    popup().Open();
    EXPECT_EQ(popup().SelectedUpgradeIndex, row.offered);
    // The cursor is stored on opening, before the player answers, so a declined offer is not the
    // first one tried next time.
    EXPECT_EQ(temp->getInt("CurrentUpgradeIndex"), row.offered);
    EXPECT_EQ(onShow(), std::vector<int>{row.offered}) << "only the one on offer is presented";
    EXPECT_TRUE(manager->Upgrades_N_Camera->shownSelf());
    EXPECT_TRUE(popup().WatchTounlockPop->shownSelf());
    EXPECT_FALSE(popup().CongratulationsPop->shownSelf());
    // Closing also hides the camera rig, which lets the next row prove that Open() shows it again.
    popup().ContinueBtnClick();  // declined
    EXPECT_FALSE(isShown(&popup()));
    EXPECT_FALSE(manager->Upgrades_N_Camera->shownSelf());
  }
}

TEST_F(WatchToUnlock, WithEveryUpgradeUnlockedNothingIsOfferedAndTheWalkEnds) {
  unlock({2, 5, 7});
  EXPECT_TRUE(popup().IsAllUpgradesUnLocked());
  // With nothing locked there is no position to stop at, so the search has to give up after one
  // round and report -1.
  EXPECT_EQ(popup().GetLockedUpgradeIndex(), -1) << "one round at most";
  popup().Open();
  EXPECT_FALSE(isShown(&popup()));
  popup().UnlockUpgradeIndexs.clear();
  EXPECT_TRUE(popup().IsAllUpgradesUnLocked()) << "nothing listed: nothing to offer";
}

TEST_F(WatchToUnlock, AWatchedVideoUnlocksTheOfferedUpgradeAndEveryLaterOpeningShowsTheSuccessPanel) {
  // The 4 listed here matches the 4 given to RunActions below, which makes the popup due.
  configs().WatchToUnlockPopList_LF = {4};
  manager->RunActions(game::PageType::LFPage, 4, 0);  // the ad manager opens it after a failed level
  ASSERT_TRUE(isShown(&popup()));
  ASSERT_EQ(popup().SelectedUpgradeIndex, 0);
  // First the press without a loaded video, to show that the unlock hangs on the video and not on
  // the button.
  network->rewardedLoaded = false;
  popup().WatchToUnlockBtnClick();
  EXPECT_EQ(temp->getInt("Sportbike_2"), 0) << "no video: nothing unlocked, the offer stays";
  EXPECT_TRUE(popup().WatchTounlockPop->shownSelf());

  watchVideoAfter([&] { popup().WatchToUnlockBtnClick(); });
  EXPECT_EQ(temp->getInt("Sportbike_2"), 1);
  EXPECT_EQ(temp->getInt("UpgradeSingleItemWatch"), 1);
  EXPECT_TRUE(popup().CongratulationsPop->shownSelf());
  EXPECT_FALSE(popup().WatchTounlockPop->shownSelf());
  EXPECT_EQ(onShow(), std::vector<int>{0}) << "the one just unlocked";
  EXPECT_EQ(popup().UpgradeNameTxt->text(), "Two");
  EXPECT_EQ(temp->getInt("Sportbike_5"), 0);

  popup().ContinueBtnClick();
  // The flag is removed to show that opening the popup again writes it, not only the watched
  // video.
  temp->deleteKey("UpgradeSingleItemWatch");
  popup().Open();
  EXPECT_TRUE(popup().CongratulationsPop->shownSelf()) << "the success panel again, not a new offer";
  EXPECT_EQ(popup().SelectedUpgradeIndex, 0);
  EXPECT_EQ(temp->getInt("UpgradeSingleItemWatch"), 1);
  // The completed-level list names 4 as well, so the popup staying shut below is not for want of
  // an entry.
  configs().WatchToUnlockPopList_LC = {4};
  popup().Close();
  manager->RunActions(game::PageType::LCPage, 4, 0);
  EXPECT_FALSE(isShown(&popup())) << "after a completed level it no longer opens";
}

TEST_F(WatchToUnlock, WhileItIsUpTheUpgradeHasTheScreenAndThePagesComeBackWhenItCloses) {
  // Looks the canvas up by name on each call, so it reads the present state before and after
  // closing.
  const auto enabled = [this](const char* canvas) {
    return engine.runtime().find(canvas)->get<engine::Canvas>()->enabled();
  };
  engine::SceneObject::create("LevelHud").add<engine::Canvas>().sortOrder = 60;  // over the popup: left alone
  popup().Open();
  EXPECT_TRUE(manager->Upgrades_N_Camera->shownSelf()) << "its camera rig";
  EXPECT_FALSE(enabled("MenuCanvas"));
  EXPECT_FALSE(enabled("PopupCanvas"));
  EXPECT_TRUE(enabled("LevelHud"));
  // The toast canvas stays on, so a message can still be seen while the menu and popup canvases
  // are off.
  EXPECT_TRUE(enabled("ToastScreen"));
  popup().ContinueBtnClick();
  EXPECT_FALSE(manager->Upgrades_N_Camera->shownSelf());
  EXPECT_TRUE(enabled("MenuCanvas"));
  EXPECT_TRUE(enabled("PopupCanvas"));
}

TEST_F(WatchToUnlock, TheDeclineTextIsReadableOnlyFourSecondsAfterOpening) {
  popup().Open();
  EXPECT_EQ(popup().NoThanksTxt->alpha(), 0.f);
  pass(1.95);
  EXPECT_EQ(popup().NoThanksTxt->alpha(), 0.f);
  pass(1.0);
  EXPECT_GT(popup().NoThanksTxt->alpha(), 0.3f);
  EXPECT_LT(popup().NoThanksTxt->alpha(), 0.7f);
  pass(1.1);
  EXPECT_EQ(popup().NoThanksTxt->alpha(), 1.f);
}

}  // namespace
