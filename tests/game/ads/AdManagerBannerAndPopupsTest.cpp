/*
 * Checks when the ad manager shows, hides or requests the banner, and which popups it opens once a
 * level has ended. The tests start the game through the shared fixture, adjust the settings asset
 * in the launch hook or through configs(), and then report pages with RunActions() or call the
 * banner check directly. Results are read from the network's recorded calls, the skip reasons in
 * the event log and the popups' open counts. These records add up during a test, so they are
 * cleared where a single report is judged.
 */
#include <gtest/gtest.h>

#include "game/common/PersistedKeys.h"
#include "tests/game/ads/AdFixture.h"

namespace {

using game::PageType;
using Strings = std::vector<std::string>;

class Banner : public ads_testing::AdFixture {};

// The rows also fix which reason is named when several apply: a page that is off, or a forced
// hide, is reported ahead of a banner that is not loaded. A hide is sent when the banner is loaded
// or showing, so with both false the first row expects no call.
TEST_F(Banner, TheBannerShowsOnlyWhenThePageAllowsItNothingForcesItHiddenItIsLoadedAndTheRotationPicksNetwork1) {
  launch();
  start();
  EXPECT_TRUE(manager->IsForceHideBannerAd) << "from the first rotation set-up";
  struct Row {
    const char* what;
    bool pageOn, forceHidden, loaded, showing;
    std::vector<int> rotation;
    Strings calls;
    Strings skipped;
  } rows[] = {
      {"page off, no banner", false, false, false, false, {1}, {}, {"page off"}},
      {"page off hides a loaded banner", false, false, true, false, {1}, {"HideAdmobBannerAd"}, {"page off"}},
      {"page off hides a showing banner, loaded or not", false, false, false, true, {1}, {"HideAdmobBannerAd"},
       {"page off"}},
      {"forced hidden, showing but no longer loaded", true, true, false, true, {1}, {"HideAdmobBannerAd"},
       {"force hidden"}},
      {"forced hidden", true, true, true, true, {1}, {"HideAdmobBannerAd"}, {"force hidden"}},
      {"not loaded yet", true, false, false, false, {1}, {"RequestAdmobBanner"}, {"not loaded"}},
      {"loaded", true, false, true, false, {1}, {"ShowAdmobBannerAd"}, {}},
      {"another network's turn", true, false, true, false, {2, 1}, {}, {"rotation entry not 1"}},
      // Position 0 of an empty list selects nothing, which counts as not 1.
      {"empty rotation", true, false, true, false, {}, {}, {"rotation entry not 1"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    configs().RotationBannerAdsList = row.rotation;
    // From -1 the next step lands on position 0, so the rotation {2, 1} picks 2 and {1} picks 1.
    // Without the reset the position would carry over from the row before.
    manager->AdIndexAtBannerAdsList = -1;
    manager->SetBannerAdIndex();
    manager->IsShowBannerAd = row.pageOn;
    manager->IsForceHideBannerAd = row.forceHidden;
    network->IsAdmobBannerAdLoaded = row.loaded;
    network->IsShowingAdmobBannerAd = row.showing;
    network->calls.clear();
    clearEvents();
    manager->CheckNShowBannerAd();
    EXPECT_EQ(network->calls, row.calls);
    EXPECT_EQ(skips("banner"), row.skipped);
  }
}

TEST_F(Banner, TheMenuAdHidesTheBannerOnceAndItsClosingReportLetsTheBannerShow) {
  launch([](game::Ad_Configs& c) { c.M_Ad_BannerAtPage[std::size_t(PageType::Menu)].IsActive = true; });
  start();
  network->IsAdmobBannerAdLoaded = true;
  // Start-up leaves the force-hide flag set, yet this report shows the banner: without a picture
  // the menu ad does not open, and the flag is lowered before the banner is checked.
  manager->RunActions(PageType::Menu, 1, 0);
  EXPECT_EQ(menuAd->opened, 0) << "no picture yet";
  EXPECT_EQ(network->count("ShowAdmobBannerAd"), 1);

  manager->MenuAdTexture = fakePicture();
  network->calls.clear();
  clearEvents();
  // With a picture the menu ad opens and raises the force-hide flag before the banner check of the
  // same report, so the loaded banner is hidden at once.
  manager->RunActions(PageType::Menu, 1, 0);
  EXPECT_EQ(menuAd->opened, 1);
  EXPECT_TRUE(manager->IsMenuAdShown);
  EXPECT_EQ(network->calls, Strings{"HideAdmobBannerAd"});
  EXPECT_EQ(skips("banner"), Strings{"force hidden"});

  // The menu ad's closing reports Menu with level 1 again.
  network->calls.clear();
  manager->RunActions(PageType::Menu, 1, 0);
  EXPECT_EQ(menuAd->opened, 1) << "once a run";
  EXPECT_EQ(network->calls, Strings{"ShowAdmobBannerAd"});
}

TEST_F(Banner, AMenuAdThatIsSwitchedOffOrHasNoPageNeverHoldsTheBannerBack) {
  launch([](game::Ad_Configs& c) { c.IsMenuAdOn = 0; });
  start();
  manager->MenuAdTexture = fakePicture();
  manager->RunActions(PageType::Menu, 1, 0);
  EXPECT_EQ(menuAd->opened, 0);
  EXPECT_FALSE(manager->IsForceHideBannerAd);

  configs().IsMenuAdOn = 1;
  // The switch is on and the picture is set from here on, so the missing page alone has to keep
  // the flag down.
  menuAd->object().destroy();
  runFrames(1);
  manager->RunActions(PageType::Menu, 1, 0);
  EXPECT_FALSE(manager->IsMenuAdShown);
  EXPECT_FALSE(manager->IsForceHideBannerAd);
}

TEST_F(Banner, AfterTheFeedResetsTheRotationTheBannerWaitsForTheNextMenuOrInGameReport) {
  launch([](game::Ad_Configs& c) { c.M_Ad_BannerAtPage[std::size_t(PageType::LvlSelection)].IsActive = true; });
  start();
  network->IsAdmobBannerAdLoaded = true;
  manager->RunActions(PageType::InGame, 1, 0);
  manager->SetInitialAdIndex();  // the feed's rotation lists have been applied
  // SetInitialAdIndex() raised the force-hide flag again, and a LvlSelection report does not lower
  // it. The InGame report that follows does, so the same LvlSelection report then shows the
  // banner.
  manager->RunActions(PageType::LvlSelection, 1, 0);
  EXPECT_EQ(network->count("ShowAdmobBannerAd"), 0);
  manager->RunActions(PageType::InGame, 1, 0);
  manager->RunActions(PageType::LvlSelection, 1, 0);
  EXPECT_EQ(network->count("ShowAdmobBannerAd"), 1);
}

class Popups : public ads_testing::AdFixture {};

TEST_F(Popups, AfterALevelTheListsTheRatedFlagAndTheNetworkDecideWhichPopupsOpen) {
  launch([](game::Ad_Configs& c) {
    // Start values: rate after 2 and 5, share after 50.
    c.SharingPopInLevels = {5, 50};
    c.GiftPopInLevels = {7};
    c.WatchToUnlockPopList_LC = {7, 8};
    c.WatchToUnlockPopList_LF = {3};
  });
  start();
  struct Row {
    const char* what;
    PageType page;
    int level;
    bool network;
    // "False" at level 2 holds the rate popup back just as "true" does, and since the share list
    // has no 2, nothing opens.
    const char* isRated;  // null: not stored
    int singleItemWatch;
    int rate, share, gift, unlock;
  } rows[] = {
      {"rate after level 2", PageType::LCPage, 2, true, nullptr, 0, 1, 0, 0, 0},
      {"already rated: the share list instead", PageType::LCPage, 5, true, "true", 0, 0, 1, 0, 0},
      {"not rated: rate wins over share", PageType::LCPage, 5, true, "false", 0, 1, 0, 0, 0},
      {"a flag that is not exactly false", PageType::LCPage, 2, true, "False", 0, 0, 0, 0, 0},
      {"the gift box, and no unlock popup with it", PageType::LCPage, 7, true, nullptr, 0, 0, 0, 1, 0},
      {"unlock popup after a completed level", PageType::LCPage, 8, true, nullptr, 0, 0, 0, 0, 1},
      {"unlock already watched", PageType::LCPage, 8, true, nullptr, 1, 0, 0, 0, 0},
      {"unlock after a failed level ignores the watch flag", PageType::LFPage, 3, true, nullptr, 1, 0, 0, 0, 1},
      {"a failed level opens no rate popup", PageType::LFPage, 2, true, nullptr, 0, 0, 0, 0, 0},
      {"no network: nothing", PageType::LCPage, 2, false, nullptr, 0, 0, 0, 0, 0},
      {"no network after a failed level", PageType::LFPage, 3, false, nullptr, 0, 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The open counts add up and the stored keys outlive a row, so both are put back before each
    // report.
    rate->opened = share->opened = giftBox->opened = watchToUnlock->opened = 0;
    engine.device().setNetworkSwitchedOn(row.network);
    if (row.isRated) temp->setString("IsRated", row.isRated);
    else temp->deleteKey("IsRated");
    temp->setInt("UpgradeSingleItemWatch", row.singleItemWatch);
    manager->RunActions(row.page, row.level, 0);
    EXPECT_EQ(rate->opened, row.rate);
    EXPECT_EQ(share->opened, row.share);
    EXPECT_EQ(giftBox->opened, row.gift);
    EXPECT_EQ(watchToUnlock->opened, row.unlock);
  }
}

TEST_F(Popups, RateAndGiftOpenTogetherAndAMissingPageIsSkipped) {
  launch([](game::Ad_Configs& c) { c.GiftPopInLevels = {2}; });
  start();
  manager->RunActions(PageType::LCPage, 2, 0);
  EXPECT_EQ(rate->opened, 1);
  EXPECT_EQ(giftBox->opened, 1);
  // The direct call leaves the gift list alone: rate goes from 1 to 2 while the gift box stays at
  // 1. A caller cannot learn from the result whether a popup opened.
  EXPECT_FALSE(manager->CheckAndDisplayRateNSharePopUp(2)) << "it always answers false, even when it opened one";
  EXPECT_EQ(rate->opened, 2);

  rate->object().destroy();
  runFrames(1);
  manager->RunActions(PageType::LCPage, 2, 0);
  EXPECT_EQ(giftBox->opened, 2);
}

TEST_F(Popups, TheNetworkCheckFollowsTheDevicesReachability) {
  launch();
  EXPECT_TRUE(manager->isWifi_OR_Data_Availble());
  engine.device().setNetworkSwitchedOn(false);
  EXPECT_FALSE(manager->isWifi_OR_Data_Availble());
}

}  // namespace
