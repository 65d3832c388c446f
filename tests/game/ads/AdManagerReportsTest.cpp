/*
 * Follows page and action reports through the ad manager to the preloads, interstitials and
 * banners they cause. A report is written to the event log and then passes a row of gates: the
 * action's switch, the rotation, the delay since the last ad, and the start level. A gate that
 * stops an ad leaves its reason in the event log, which the tests read next to the network's
 * recorded calls. The attempts share LastAdShownTime, so a test that needs several ads in a row
 * has to reset that time or advance the clock.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/game/ads/AdFixture.h"
#include "engine/core/EventNames.h"

namespace {

using game::Actiontype;
using game::AdManager;
using game::PageType;
using Strings = std::vector<std::string>;

class Reports : public ads_testing::AdFixture {
 protected:
  // The next interstitial is not held back by the delay of the last one.
  void forgetLastAd() { configs().LastAdShownTime = -1000.f; }
};

TEST_F(Reports, WithTheStartValuesOnlyTheInGamePagePreloadsAndNoReportedPageShowsTheBanner) {
  launch();
  start();
  struct Row {
    PageType page;
    int level;
    int requests;  // interstitial preloads this report causes
  } rows[] = {
      {PageType::Menu, 1, 0},   {PageType::LvlSelection, 3, 0}, {PageType::Upgrade, 3, 0},
      {PageType::InGame, 1, 1}, {PageType::LCPage, 4, 0},       {PageType::LFPage, 4, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(game::enumName(row.page));
    clearEvents();
    network->calls.clear();
    manager->RunActions(row.page, row.level, 77);
    EXPECT_EQ(network->count("RequestAdmobInterstitial"), row.requests);
    EXPECT_EQ(network->count("RequestAdmobBanner") + network->count("ShowAdmobBannerAd"), 0);
    EXPECT_EQ(skips("banner"), Strings{"page off"});
    EXPECT_EQ(manager->CurrentLevel, row.level);
    const auto reports = eventsNamed(engine::ev::ReportPage);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text("page"), game::enumName(row.page));
    EXPECT_EQ(reports[0].integer("level"), row.level);
    EXPECT_EQ(reports[0].integer("score"), 77);
  }
  // The one page whose banner is on is never reported by the game; reported, it asks for one.
  clearEvents();
  // Pause passes the page gate, but no banner is loaded, so the report asks for one and still logs
  // a skip.
  manager->RunActions(PageType::Pause, 2, 0);
  EXPECT_EQ(network->count("RequestAdmobBanner"), 1);
  EXPECT_EQ(skips("banner"), Strings{"not loaded"});
}

TEST_F(Reports, WithTheStartValuesOnlyTheEndOfALevelShowsAnInterstitial) {
  launch();
  start();
  for (int i = 0; i < game::enumCount<Actiontype>(); ++i) {
    const auto action = Actiontype(i);
    const bool shows = action == Actiontype::Lvl_Win || action == Actiontype::Lvl_Fail;
    SCOPED_TRACE(game::enumName(action));
    clearEvents();
    network->calls.clear();
    // Lvl_Win and Lvl_Fail both show an ad within this loop and no time passes between them.
    // Without this reset the second would stop at the ad delay.
    forgetLastAd();
    network->interstitialLoaded = true;
    manager->RunActions(action, 5, 0);
    EXPECT_EQ(network->count("ShowAdmobInterstitial"), shows ? 1 : 0);
    EXPECT_EQ(skips("interstitial"), shows ? Strings{} : Strings{"action off"});
    EXPECT_EQ(reported(engine::ev::ReportAction, "action"), Strings{game::enumName(action)});
  }
}

TEST_F(Reports, AnInterstitialWaitsForTheAdDelayAfterTheLastOneWhetherOrNotItWasLoaded) {
  launch([](game::Ad_Configs& c) { c.IsDebugOn = 1; });
  start();
  ASSERT_EQ(configs().AdDelay, 30);
  // The first ad of a run is not delayed, and one that was not loaded restarts the delay
  // too: a loaded one 10 s later still waits.
  manager->RunActions(Actiontype::Lvl_Win, 3, 0);
  // ShowAdmobInterstitial is called even though nothing is loaded, so the counts below are
  // attempts and not ads seen by the player.
  EXPECT_EQ(skips("interstitial"), Strings{"not loaded"});
  advance(10);
  network->interstitialLoaded = true;
  clearEvents();
  manager->RunActions(Actiontype::Lvl_Win, 3, 0);
  EXPECT_EQ(network->count("ShowAdmobInterstitial"), 1) << "only the one that was not loaded";
  EXPECT_EQ(skips("interstitial"), Strings{"ad delay"});
  EXPECT_EQ(log.count(AdManager::kWaitLine), 1);
  // 10 + 21 = 31 seconds since the first attempt, which is past the delay of 30. The attempt
  // refused at 10 seconds must not restart the delay, or just 21 seconds would count here.
  advance(21);
  clearEvents();
  manager->RunActions(Actiontype::Lvl_Win, 3, 0);
  EXPECT_EQ(network->count("ShowAdmobInterstitial"), 2) << "31 s after the one that was not loaded";
  EXPECT_TRUE(skips("interstitial").empty());

  advance(10);
  network->interstitialLoaded = true;
  manager->RunActions(Actiontype::Lvl_Fail, 3, 0);
  EXPECT_EQ(network->count("ShowAdmobInterstitial"), 2) << "10 s after a shown interstitial";
  EXPECT_EQ(skips("interstitial"), Strings{"ad delay"});
  EXPECT_EQ(log.count(AdManager::kWaitLine), 2);

  advance(21);
  manager->RunActions(Actiontype::Lvl_Fail, 3, 0);
  EXPECT_EQ(network->count("ShowAdmobInterstitial"), 3) << "31 s after it";
}

TEST_F(Reports, TheDelayCountsGameTimeSoAPausedGameDoesNotBringTheNextAdCloser) {
  launch();
  start();
  network->interstitialLoaded = true;
  manager->RunActions(Actiontype::Lvl_Win, 3, 0);
  engine.time().setTimeScale(0.f);
  // At time scale 0 these 40 seconds add nothing to game time, so 0 of the 30 seconds have passed
  // at the next report. Counted in real time the ad would be due.
  advance(40);
  engine.time().setTimeScale(1.f);
  network->interstitialLoaded = true;
  clearEvents();
  manager->RunActions(Actiontype::Lvl_Win, 3, 0);
  EXPECT_EQ(skips("interstitial"), Strings{"ad delay"});
}

TEST_F(Reports, TheStartLevelGatePreloadsOneLevelEarlyButShowsNothingBeforeTheStartLevel) {
  launch([](game::Ad_Configs& c) {
    c.AdStartFromlvl = 2;
    for (auto a : {Actiontype::Menu_Play, Actiontype::LvlSelection_Play, Actiontype::Upgrade_Play})
      c.M_Ad_ButtonAction[std::size_t(a)].IsActive = true;
  });
  start();
  network->interstitialLoaded = true;
  // Preloading and showing use different limits. With a start level of 2, a report for level 1 may
  // preload, but a show needs level 2, so the ad fetched here is ready when the first allowed
  // level ends.
  manager->RunActions(PageType::InGame, 1, 500);
  EXPECT_EQ(network->count("RequestAdmobInterstitial"), 1) << "1 >= 2 - 1";
  manager->RunActions(Actiontype::Lvl_Win, 1, 500);
  // The menu flow always reports level 1, so its buttons never show one either.
  for (auto a : {Actiontype::Menu_Play, Actiontype::LvlSelection_Play, Actiontype::Upgrade_Play})
    manager->RunActions(a, 1, 0);
  EXPECT_EQ(network->count("ShowAdmobInterstitial"), 0);
  // One skip for Lvl_Win and one for each of the three buttons. These refusals do not start the ad
  // delay, so the win at level 2 shows its ad straight away.
  EXPECT_EQ(skips("interstitial"), Strings(4, "start level"));

  manager->RunActions(Actiontype::Lvl_Win, 2, 0);
  EXPECT_EQ(network->count("ShowAdmobInterstitial"), 1);

  // The lowest start level a content file can hold: the gate is open, not an overflow.
  configs().AdStartFromlvl = std::numeric_limits<int>::min();
  // Taking 1 from the lowest int would overflow, and a wrap to the highest int would shut the gate
  // for level 1. The count going from 1 to 2 shows that the preload went through.
  manager->RunActions(PageType::InGame, 1, 0);
  EXPECT_EQ(network->count("RequestAdmobInterstitial"), 2);
}

TEST_F(Reports, TheFirstGateThatFailsStopsTheInterstitialAndIsNamed) {
  launch([](game::Ad_Configs& c) { c.IsDebugOn = 1; });
  start();
  struct Row {
    const char* reason;
    std::function<void()> arrange;
  } rows[] = {
      {"rotation not set up", [&] { manager->SetDefaultValues(); }},
      {"empty rotation",
       [&] {
         configs().RotationAdsList.clear();
         manager->SetInitialAdIndex();
         configs().AdStartFromlvl = 99;  // would fail too, but comes later
       }},
      {"ad delay", [&] { configs().LastAdShownTime = float(engine.time().sinceStart()) - 29.f; }},
      {"start level", [&] { configs().AdStartFromlvl = 4; }},
  };
  // Rotation lists, start level and position are put back before each row is arranged, but
  // LastAdShownTime is not. The delay row sets it so that 29 of the 30 seconds have passed, and
  // the start level row after it must still name the start level.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    configs().RotationAdsList = {1};
    configs().AdStartFromlvl = 0;
    manager->SetInitialAdIndex();
    network->interstitialLoaded = true;
    row.arrange();
    clearEvents();
    // The log keeps its lines from row to row, so the wait line is compared with its count just
    // before the report.
    const int waits = log.count(AdManager::kWaitLine);
    manager->RunActions(Actiontype::Lvl_Win, 3, 0);
    EXPECT_EQ(skips("interstitial"), Strings{row.reason});
    EXPECT_EQ(log.count(AdManager::kWaitLine), waits + 1);
    EXPECT_EQ(network->count("ShowAdmobInterstitial"), 0);
  }
}

TEST_F(Reports, TheLaunchAdIsTriedOnceAndClearedEvenWhenAGateStopsIt) {
  // Entry 0 is the switch for Launch_Ad, the action that CallForLaunchAd() reports.
  launch([](game::Ad_Configs& c) { c.M_Ad_ButtonAction[0].IsActive = true; });
  start();
  network->interstitialLoaded = true;
  configs().LastAdShownTime = float(engine.time().sinceStart());  // an ad has just shown
  manager->CallForLaunchAd();
  EXPECT_EQ(skips("interstitial"), Strings{"ad delay"});
  EXPECT_FALSE(configs().M_Ad_ButtonAction[0].IsActive);
  // 31 seconds put the delay out of the way, so the second call can be stopped by the cleared
  // switch alone.
  advance(31);
  clearEvents();
  manager->CallForLaunchAd();
  EXPECT_EQ(skips("interstitial"), Strings{"action off"});
  EXPECT_EQ(network->count("ShowAdmobInterstitial"), 0);
  EXPECT_EQ(reported(engine::ev::ReportAction, "action"), Strings{"Launch_Ad"});
}

TEST_F(Reports, WithAdsOffNothingIsPreloadedSoNothingCanShow) {
  launch([](game::Ad_Configs& c) {
    c.IsAdsOn = 0;
    // An active Menu_Play button gives the Menu report a reason to preload; with the start values
    // that report asks for nothing, and the ads-off gate would not be reached.
    c.M_Ad_ButtonAction[std::size_t(Actiontype::Menu_Play)].IsActive = true;
  });
  start();
  manager->RunActions(PageType::Menu, 1, 0);
  manager->RunActions(PageType::InGame, 1, 0);
  manager->RequestAd();
  EXPECT_EQ(network->count("RequestAdmobInterstitial"), 0);
  EXPECT_EQ(skips("interstitial"), Strings(2, "ads off")) << "the menu's preload and the direct one";
}

TEST_F(Reports, AShownInterstitialStepsTheRotationAsThePriorityListSays) {
  launch();
  start();
  struct Row {
    std::vector<int> priority;
    std::vector<int> positions;  // after each of three shows
  } rows[] = {
      {{1, 1, 1}, {0, 0, 0}},  // the shipped priorities: always the first network
      {{0, 0, 1}, {1, 0, 1}},  // entry 0 lets it step, entry 1 moves round the list
      {{0, 1, 1}, {0, 0, 0}},  // it steps, but to the first entry
      {{1, 0, 1}, {0, 0, 0}},  // entry 0 keeps it from stepping at all
  };
  // SetInitialAdIndex() puts the position at 0 for each row. With {0, 0, 1} and two networks it
  // then goes to 1, wraps to 0 and goes to 1 again.
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.priority));
    configs().AdPriorityList = row.priority;
    configs().RotationAdsList = {1, 2};
    manager->SetInitialAdIndex();
    std::vector<int> positions;
    for (int i = 0; i < 3; ++i) {
      // Each attempt restarts the delay, so without this the second ShowAd() would be refused. No
      // interstitial is marked as loaded in this test: the rotation steps with the attempt, loaded
      // or not.
      forgetLastAd();
      manager->ShowAd();
      positions.push_back(manager->AdIndexAtRAdsList);
    }
    EXPECT_EQ(positions, row.positions);
  }
}

TEST_F(Reports, ATableEntryThatDoesNotExistIsReportedAndTheReportGoesNoFurther) {
  launch();
  start();
  // This leaves entries 0 to 3, and Lvl_Win is 4. The level is set to 0 next so that the 6 found
  // afterwards proves that it is stored before the table is read.
  configs().M_Ad_ButtonAction.resize(4);
  manager->CurrentLevel = 0;
  network->interstitialLoaded = true;
  manager->RunActions(Actiontype::Lvl_Win, 6, 0);
  EXPECT_EQ(manager->CurrentLevel, 6);
  EXPECT_EQ(network->count("ShowAdmobInterstitial"), 0);
  EXPECT_TRUE(log.contains("M_Ad_ButtonAction has no entry 4 (Lvl_Win)")) << log.all();

  // 12 is outside the page table and has no name, so its number stands in for the name in both the
  // log and the event. The event is recorded before the lookup fails.
  manager->RunActions(PageType(12), 2, 0);
  EXPECT_TRUE(log.contains("M_Ad_BannerAtPage has no entry 12 (12)")) << log.all();
  EXPECT_EQ(reported(engine::ev::ReportPage, "page").back(), "12");
}

TEST_F(Reports, FailuresOfTheAdapterAreCaughtAndLogged) {
  launch([](game::Ad_Configs& c) { c.IsDebugOn = 1; });
  start();
  network->throwOnRequest = true;
  manager->RunActions(PageType::InGame, 1, 0);
  manager->RequestRewardVideo();
  EXPECT_EQ(log.count("Request Ad With Delay exception=no fill today"), 2) << log.all();
  // The call is recorded before the exception is thrown, so a failed request counts too. Both
  // kinds of request log the same line, hence the 2 above.
  EXPECT_EQ(network->count("RequestAdmobInterstitial"), 1);
}

TEST_F(Reports, WithoutAnAdNetworkEveryAdIsSkippedAndAVideoRequestGetsTheToast) {
  withNetwork = false;
  launch([](game::Ad_Configs& c) { c.M_Ad_BannerAtPage[std::size_t(PageType::InGame)].IsActive = true; });
  start();
  manager->RunActions(PageType::InGame, 1, 0);
  manager->RunActions(Actiontype::Lvl_Win, 1, 0);
  bool called = false;
  auto& page = engine::SceneObject::create("Page").add<ads_testing::VideoPage>();
  manager->ShowRewardVideoWithCallback({page, [&](bool) { called = true; }});
  // One skip comes from the preload of the InGame report and one from the show at Lvl_Win.
  EXPECT_EQ(skips("interstitial"), (Strings{"no ad network", "no ad network"}));
  EXPECT_EQ(skips("banner"), Strings{"no ad network"});
  EXPECT_EQ(skips("rewarded"), Strings{"no ad network"});
  EXPECT_EQ(reported(engine::ev::Toast, "text"), Strings{std::string(AdManager::kRewardNotAvailable)});
  EXPECT_EQ(toast->shown, Strings{std::string(AdManager::kRewardNotAvailable)});
  EXPECT_FALSE(called);
  EXPECT_TRUE(manager->RewardSuccessEvent.isSet()) << "it stays pending";
}

}  // namespace
