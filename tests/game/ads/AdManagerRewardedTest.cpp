/*
 * Follows a rewarded video from the page that asks for it to the callback that hands over the
 * result. ShowRewardVideoWithCallback() stores one pending callback with its owning page and asks
 * the network to show or fetch a video; VideoWatchedSuccessfully() later uses that callback up.
 * The tests play the adapter's part by calling the second method themselves.
 */
#include <gtest/gtest.h>

#include "tests/game/ads/AdFixture.h"

namespace {

using game::Actiontype;
using game::AdManager;
using Strings = std::vector<std::string>;

class Rewarded : public ads_testing::AdFixture {
 protected:
  ads_testing::VideoPage* page = nullptr;
  std::vector<std::string> calls;  // "<name>:<rewarded>" per callback call

  void SetUp() override {
    launch([](game::Ad_Configs& c) { c.IsDebugOn = 1; });
    start();
    page = &engine::SceneObject::create("ShowroomPage").add<ads_testing::VideoPage>();
  }
  // Without an owner the callback belongs to the page from SetUp(). The owner matters because a
  // callback is dropped once its page is destroyed.
  game::RewardVideoCallback callback(const std::string& name, engine::Component* owner = nullptr) {
    return {owner ? *owner : *page, [this, name](bool rewarded) { calls.push_back(name + ":" + (rewarded ? "1" : "0")); }};
  }
};

TEST_F(Rewarded, ASecondRequestReplacesThePendingCallbackWhichIsNeverCalled) {
  manager->ShowRewardVideoWithCallback(callback("unlock"));
  manager->ShowRewardVideoWithCallback(callback("repair"));
  manager->VideoWatchedSuccessfully(true);
  // The first report used up the pending callback, so this one finds none and must do nothing.
  manager->VideoWatchedSuccessfully(true);
  EXPECT_EQ(calls, Strings{"repair:1"}) << "only the second, and only once";
  EXPECT_FALSE(manager->RewardSuccessEvent.isSet());
}

TEST_F(Rewarded, ALoadedVideoIsShownAndTheRewardedRotationSteps) {
  // With this list the interstitial rotation stays at its first entry, but the rewarded one steps
  // from 0 to 1.
  configs().AdPriorityList = {0, 1, 1};
  configs().RotationVideoAdsList = {1, 2};
  manager->SetInitialAdIndex();
  network->rewardedLoaded = true;
  manager->ShowRewardVideoWithCallback(callback("double"));
  EXPECT_EQ(network->calls, Strings{"ShowAdmobRewardedAd"});
  EXPECT_EQ(manager->AdIndexAtVideoRAdsList, 1);
  EXPECT_TRUE(skips("rewarded").empty());
  EXPECT_TRUE(calls.empty()) << "nothing until the adapter reports the reward";
}

TEST_F(Rewarded, WithNoVideoReadyTheCallbackStaysPendingUncalled) {
  manager->ShowRewardVideoWithCallback(callback("continue"));
  EXPECT_EQ(network->calls, Strings{"ShowAdmobRewardedAd"});
  EXPECT_EQ(skips("rewarded"), Strings{"not loaded"});
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(manager->RewardSuccessEvent.isSet());
  // A later reward (the adapter's next video) still reaches it.
  manager->VideoWatchedSuccessfully(true);
  EXPECT_EQ(calls, Strings{"continue:1"});
}

TEST_F(Rewarded, ACallbackWhosePageWasDestroyedByASceneChangeIsDroppedNotRun) {
  auto* levelPage = &engine::SceneObject::create("UIcontrols").add<ads_testing::VideoPage>();
  manager->ShowRewardVideoWithCallback(callback("resume", levelPage));
  // The request has already logged a "not loaded" skip; clearing it leaves "page gone" as the one
  // reason expected below.
  clearEvents();
  loadScene("Menu", 1, [] { engine::SceneObject::create("Menupage"); });
  ASSERT_EQ(AdManager::instance.get(), manager) << "the ad manager lives on";
  // The callback would act on a page that no longer exists, so it is dropped here, and it is
  // cleared as well so that a later reward cannot reach it.
  manager->VideoWatchedSuccessfully(true);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(skips("rewarded"), Strings{"page gone"});
  EXPECT_FALSE(manager->RewardSuccessEvent.isSet());
}

TEST_F(Rewarded, InAdBreakModeTheVideoIsFetchedOnDemandInsteadOfShown) {
  configs().IsRwdAdBreakEnabled = 1;
  configs().AdPriorityList = {0, 1, 1};
  configs().RotationVideoAdsList = {1, 2};
  manager->SetInitialAdIndex();
  manager->ShowRewardVideoWithCallback(callback("gift"));
  EXPECT_EQ(network->calls, Strings{"RequestAdmobRewardedAd"});
  EXPECT_EQ(manager->AdIndexAtVideoRAdsList, 1) << "stepped by the request";
  // Fetching is not an answer to the page, so the callback keeps waiting for the reward.
  EXPECT_TRUE(manager->RewardSuccessEvent.isSet());
}

TEST_F(Rewarded, AFailingCallbackIsLoggedAndTheManagerGoesOn) {
  manager->ShowRewardVideoWithCallback({*page, [](bool) { throw std::runtime_error("page fell over"); }});
  manager->VideoWatchedSuccessfully(true);
  EXPECT_TRUE(log.contains("rewarded video callback exception=page fell over")) << log.all();
  // An int is not a std::exception and has no message, so it needs its own catch and is logged as
  // an unknown error.
  manager->ShowRewardVideoWithCallback({*page, [](bool) { throw 7; }});
  manager->VideoWatchedSuccessfully(true);
  EXPECT_TRUE(log.contains("rewarded video callback exception=unknown error")) << log.all();
  manager->ShowRewardVideoWithCallback(callback("next"));
  // A false result is handed on to the callback too, which records it as "next:0".
  manager->VideoWatchedSuccessfully(false);
  EXPECT_EQ(calls, Strings{"next:0"});
}

TEST_F(Rewarded, TheFirstActionReportAfterTheFeedIsInPreloadsTheRunsFirstVideoOnce) {
  manager->RunActions(Actiontype::Menu_Play, 1, 0);
  EXPECT_EQ(network->count("RequestAdmobRewardedAd"), 0) << "the feed is not in yet";
  feed->IsXmlDataLoaded = true;
  manager->RunActions(Actiontype::Menu_Play, 1, 0);
  // The flag set by the report before makes this one skip the preload, so the count stays at 1.
  manager->RunActions(Actiontype::Lvl_Win, 1, 0);
  EXPECT_EQ(network->count("RequestAdmobRewardedAd"), 1);
  EXPECT_TRUE(manager->RequestRwdFirstTime);
}

TEST_F(Rewarded, InAdBreakModeNothingIsPreloaded) {
  configs().IsRwdAdBreakEnabled = 1;
  feed->IsXmlDataLoaded = true;
  manager->RunActions(Actiontype::Menu_Play, 1, 0);
  EXPECT_EQ(network->count("RequestAdmobRewardedAd"), 0);
  // The flag stays down, so the single preload of the run has not been used up.
  EXPECT_FALSE(manager->RequestRwdFirstTime);
}

}  // namespace
