// The ad network adapter over the test ad network: the real network answering on its own
// thread, the real ad manager, the analytics controller and the ad-break popup.
#include "game/ads/AdController.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "engine/core/EventNames.h"
#include "engine/ui/Button.h"
#include "game/common/UiKit.h"
#include "game/rewards/AdBreakPopHandler.h"
#include "game/services/FirebaseController.h"
#include "packages/adnetwork/InterstitialAd.h"
#include "packages/adnetwork/TestAdNetwork.h"
#include "packages/analytics/AnalyticsService.h"
#include "tests/game/ads/AdFixture.h"

namespace {

using game::Actiontype;
using game::PageType;
using Strings = std::vector<std::string>;
namespace ev = engine::ev;

// Puts the real adapter into the shared launch scene. The two modules are added while the members
// are initialised, after the base has made the engine and before launch() builds the scene. Tests
// normally begin with launchAdapter(), steer the network with set(), and read the results from
// calls and from the recorded events.
class AdControllerTest : public ads_testing::AdFixture {
 protected:
  adnetwork::TestAdNetwork& ads = engine.addModule<adnetwork::TestAdNetwork>(engine, 3);
  analytics::AnalyticsService& analyticsService = engine.addModule<analytics::AnalyticsService>(engine);
  // The adapter and popup are null until launch() has built the scene, and page is null until
  // launchAdapter() has made it. A test that calls launch() directly must not use callback(),
  // which dereferences page.
  game::AdController* adapter = nullptr;
  game::AdBreakPopHandler* popup = nullptr;
  ads_testing::VideoPage* page = nullptr;
  Strings calls;  // "<name>:<rewarded>" per callback call
  bool callbacksOnMainThread = true;
  const std::thread::id mainThread = std::this_thread::get_id();

  // Only sets the switches and the build step that launch() reads later, so a test can still
  // change them in its body before launching.
  AdControllerTest() {
    engine.device().setDataDirectory(temp.directory());
    withNetwork = false;  // the real adapter instead
    alsoBuild = [this](engine::SceneObject& root) {
      adapter = &engine::SceneObject::create("AdController", &root).add<game::AdController>();
      engine::SceneObject::create("FirebaseController", &root).add<game::FirebaseController>();
      popup = &game::AdBreakPopHandler::build(game::ui::screen("AdBreakScreen", 200, &root));
    };
  }

  // The launch scene, run until the analytics check has completed; the log starts afresh.
  void launchAdapter(const std::function<void(game::Ad_Configs&)>& tweak = {}) {
    launch(tweak);
    start();
    runSeconds(0.6);
    page = &engine::SceneObject::create("ShowroomPage").add<ads_testing::VideoPage>();
    // Drops what the launch itself reported, so the counts and event lists in the tests start from
    // nothing.
    clearEvents();
  }
  // Each call adds a line such as "double:1", so a test sees how often it was called as well as
  // with what. The thread flag is combined with &=, so a single call on another thread leaves it
  // false for the rest of the test.
  game::RewardVideoCallback callback(const std::string& name) {
    return {*page, [this, name](bool rewarded) {
              callbacksOnMainThread &= std::this_thread::get_id() == mainThread;
              calls.push_back(name + ":" + (rewarded ? "1" : "0"));
            }};
  }
  // Splits a line such as "rewarded fail show" into words and hands them to the test network,
  // which answers with an empty text when it accepts them. A refused line fails the test, but the
  // assertion leaves only this helper and the test body goes on.
  void set(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    ASSERT_EQ(ads.behaviour().apply(words), "") << line;
  }
  // The click is answered through the network's thread, so two frames are run for the main thread
  // to take up the result before the test looks.
  void closeTheAd() {
    ASSERT_NE(ads.closeButton(), nullptr) << "no ad on screen";
    ads.closeButton()->click();
    runFrames(2);
  }
  // The analytics events logged, by name, in order.
  Strings analyticsEvents() const { return reported(ev::Analytics, "name"); }
  int analyticsCount(const std::string& name) const {
    const Strings all = analyticsEvents();
    return int(std::count(all.begin(), all.end(), name));
  }
  int count(std::string_view evName, const std::string& kind) const {
    int n = 0;
    for (const auto& e : events) n += e.ev == evName && e.text("kind") == kind;
    return n;
  }
  // Static so that the tweak functions can call it without capturing the test. The action must
  // have an entry in the table, because the pointer is used unchecked.
  static void activate(game::Ad_Configs& c, Actiontype action) { c.buttonAction(action)->IsActive = true; }
};

TEST(AdControllerSettingsFile, LeftOutFieldsKeepTheirDefaultsAndWrongOnesAreNamed) {
  testing_support::LogCapture log;
  // Two mistakes are planted, a number for a text and the name TestDevice in place of
  // TestDeviceID. The left-out AdmobInterstialID adds no line, which is why the log holds two.
  const auto s = game::AdControllerSettings::parse(
      R"({"AdmobRewardedID": "unit/rewarded", "AdmobBannerID": 7, "TestDevice": "phone"})", "AdController.json");
  EXPECT_EQ(s.AdmobRewardedID, "unit/rewarded");
  EXPECT_EQ(s.AdmobBannerID, game::AdControllerSettings{}.AdmobBannerID) << "a wrong field costs only itself";
  EXPECT_EQ(s.AdmobInterstialID, game::AdControllerSettings{}.AdmobInterstialID);
  EXPECT_TRUE(s.TestDeviceID.empty());
  EXPECT_TRUE(log.contains("AdController.json: AdmobBannerID:")) << log.all();
  EXPECT_TRUE(log.contains("AdController.json: TestDevice: not a field of this record")) << log.all();
  EXPECT_EQ(log.lines().size(), 2u) << log.all();
}

// The reward and the close may arrive in either order, and each raises RewardCheckCount by one.
// The callback runs when the count reaches 2, so neither event is enough by itself.
TEST_F(AdControllerTest, RewardThenCloseOrCloseThenRewardCallsTheCallbackOnceWithTrueAtTheSecondEvent) {
  launchAdapter();
  int rewarded = 0;
  for (const char* order : {"reward-first", "close-first"}) {
    calls.clear();
    set(std::string("rewarded order ") + order);
    manager->RequestRewardVideo();
    runSeconds(1.6);
    manager->ShowRewardVideoWithCallback(callback("double"));
    runSeconds(5.2);  // the video plays to its end
    EXPECT_EQ(calls, Strings{}) << order << ": the reward alone resolves nothing";
    closeTheAd();
    EXPECT_EQ(calls, Strings{"double:1"}) << order;
    EXPECT_EQ(adapter->RewardCheckCount, 2) << order;
    EXPECT_EQ(adapter->AdmobRewardedAd != nullptr, true) << order << ": the next video is on its way";
    // The events are not cleared between the rounds, so the expected total rises with them: 1
    // after the first order, 2 after the second.
    EXPECT_EQ(analyticsCount("Admob_RWD_Rewarded"), ++rewarded) << order;
  }
  EXPECT_TRUE(callbacksOnMainThread) << "the network's answers are acted on on the main thread";
  EXPECT_FALSE(manager->RewardSuccessEvent.isSet()) << "called once, then dropped";
  const Strings log = analyticsEvents();
  // Only the first four events are compared, since the request for the next video and the second
  // round follow them in the same log.
  EXPECT_EQ(Strings(log.begin(), log.begin() + 4),
            (Strings{"Admob_RWD_Request", "Admob_RWD_Loaded", "Admob_RWD_Show", "Admob_RWD_Rewarded"}));
}

TEST_F(AdControllerTest, AVideoClosedWithoutTheRewardCallsNothingAndTheNextIsRequested) {
  launchAdapter();
  manager->RequestRewardVideo();
  runSeconds(1.6);
  manager->ShowRewardVideoWithCallback(callback("continue"));
  runSeconds(1.0);
  closeTheAd();  // before the video's end
  // Longer than the 5.2 seconds in which a video plays to its end, so a reward that still came
  // after the early close would show up in the checks below.
  runSeconds(6.0);
  EXPECT_EQ(calls, Strings{});
  EXPECT_TRUE(manager->RewardSuccessEvent.isSet()) << "it stays pending for the next video";
  // One request was made by the test and one followed from the close.
  EXPECT_EQ(count(ev::AdRequest, "rewarded"), 2) << "the next video is requested at the close";
  EXPECT_EQ(analyticsCount("Admob_RWD_Rewarded"), 0);
  EXPECT_TRUE(adapter->IsRewardAdRequested);
}

TEST_F(AdControllerTest, AVideoThatIsNotReadyOrFailsToShowCallsNothing) {
  launchAdapter();
  manager->ShowRewardVideoWithCallback(callback("unlock"));  // nothing was ever requested
  EXPECT_EQ(toast->shown, Strings{std::string(game::AdManager::kRewardNotAvailable)});

  set("rewarded fail show");
  // The video is requested and loaded as usual; the fault set above strikes only when it is to be
  // shown.
  manager->RequestRewardVideo();
  runSeconds(1.6);
  manager->ShowRewardVideoWithCallback(callback("unlock"));
  runFrames(2);
  EXPECT_FALSE(ads.fullScreenAdShown());
  EXPECT_EQ(calls, Strings{});
  EXPECT_EQ(count(ev::AdRequest, "rewarded"), 2) << "normal mode asks for the next one";
  EXPECT_EQ(analyticsCount("Admob_RWD_FailedToShow"), 1);
}

TEST_F(AdControllerTest, TwoPageReportsBeforeTheInterstitialLoadsIssueOneRequest) {
  launchAdapter([](game::Ad_Configs& c) { activate(c, Actiontype::Menu_Play); });
  manager->RunActions(PageType::Menu, 1, 0);
  runSeconds(0.3);
  // At 0.3 seconds the first request is still unanswered, so this report must find it pending and
  // not start another.
  manager->RunActions(PageType::Menu, 1, 0);
  runSeconds(1.0);
  EXPECT_EQ(count(ev::AdRequest, "interstitial"), 1);
  EXPECT_TRUE(adapter->AdmobInterstitialAd->IsLoaded());

  // The play button shows it; the game waits behind it; closing it lets the next report ask again.
  manager->RunActions(Actiontype::Menu_Play, 1, 0);
  EXPECT_TRUE(ads.fullScreenAdShown());
  const double gameTime = engine.time().sinceStart();
  runSeconds(2.0);
  // Compared exactly: two seconds of frames behind the ad must not move the game time at all.
  EXPECT_EQ(engine.time().sinceStart(), gameTime);
  closeTheAd();
  EXPECT_EQ(adapter->AdmobInterstitialAd, nullptr) << "the closed ad object is destroyed";
  manager->RunActions(PageType::Menu, 1, 0);
  EXPECT_EQ(count(ev::AdRequest, "interstitial"), 2);
  // No frames run after the second request, so the list ends with it and holds no second load.
  EXPECT_EQ(analyticsEvents(),
            (Strings{"Admob_INT_Request", "Admob_INT_Loaded", "Admob_INT_Show", "Admob_INT_Request"}));
}

TEST_F(AdControllerTest, AdBreakModeWithNoFillOpensAndClosesTheWaitingPopupAndCallsNothing) {
  launchAdapter([](game::Ad_Configs& c) { c.IsRwdAdBreakEnabled = 1; });
  set("rewarded fill 0");
  EXPECT_FALSE(popup->IsOpened) << "closed when created";
  // Nothing was requested beforehand: in this mode the call itself opens the popup and starts the
  // fetch. The network's refusal then closes the popup.
  manager->ShowRewardVideoWithCallback(callback("repair"));
  EXPECT_TRUE(popup->IsOpened);
  EXPECT_TRUE(popup->isShown());
  runSeconds(1.6);
  EXPECT_FALSE(popup->IsOpened);
  EXPECT_FALSE(popup->isShown());
  EXPECT_EQ(calls, Strings{});
  EXPECT_EQ(count(ev::AdRequest, "rewarded"), 1) << "ad-break mode fetches only when asked";
  // The launch events were cleared, so the closing at creation does not count and one opening and
  // one closing remain.
  EXPECT_EQ(reported(ev::PageShown, "page"), Strings{"AdBreakPopHandler"});
  EXPECT_EQ(reported(ev::PageHidden, "page"), Strings{"AdBreakPopHandler"});
  EXPECT_EQ(analyticsEvents(), (Strings{"Admob_RWD_Request", "Admob_RWD_Failed"}));
}

TEST_F(AdControllerTest, AdBreakModeShowsTheVideoAsSoonAsItLoadsAndClosesThePopupAfterIt) {
  launchAdapter([](game::Ad_Configs& c) { c.IsRwdAdBreakEnabled = 1; });
  manager->ShowRewardVideoWithCallback(callback("repair"));
  runSeconds(1.6);
  EXPECT_TRUE(ads.fullScreenAdShown()) << "shown at once, over the waiting popup";
  // The popup stays open behind the video and goes only when the video is closed.
  EXPECT_TRUE(popup->IsOpened);
  runSeconds(5.2);
  closeTheAd();
  EXPECT_EQ(calls, Strings{"repair:1"});
  EXPECT_FALSE(popup->IsOpened);
  EXPECT_EQ(count(ev::AdRequest, "rewarded"), 1) << "no preload in ad-break mode";
}

TEST_F(AdControllerTest, ABannerLoadedWhileItsPageIsOffStaysHidden) {
  launchAdapter([](game::Ad_Configs& c) { c.bannerAtPage(PageType::Menu)->IsActive = true; });
  manager->RunActions(PageType::Menu, 1, 0);  // asks for the banner
  manager->RunActions(PageType::LvlSelection, 1, 0);  // a page without one, before it loads
  runSeconds(0.6);
  // Loading and showing are separate states: the banner is kept for later although the current
  // page must not show it.
  EXPECT_TRUE(adapter->IsAdmobBannerAdLoaded);
  EXPECT_FALSE(adapter->IsShowingAdmobBannerAd);
  EXPECT_FALSE(ads.bannerShown());
  manager->RunActions(PageType::Menu, 1, 0);
  EXPECT_TRUE(ads.bannerShown());
  EXPECT_EQ(count(ev::AdRequest, "banner"), 1) << "one banner a run";
  // The show event appears once, for the return to the menu; the load behind the page without a
  // banner logged none.
  EXPECT_EQ(analyticsEvents(), (Strings{"Admob_BAN_Request", "Admob_BAN_Loaded", "Admob_BAN_Show"}));
}

TEST_F(AdControllerTest, TheNetworksAnswersAreActedOnOnlyOnTheMainThread) {
  launchAdapter([](game::Ad_Configs& c) { c.bannerAtPage(PageType::Menu)->IsActive = true; });
  manager->RunActions(PageType::Menu, 1, 0);
  // The network's thread answers (the banner has loaded) while the main thread waits ...
  ads.worker().advanceTo(engine.time().realSinceStart() + 1.0);
  // No frame has run since the banner was asked for, so nothing has emptied the main thread's
  // queue. A flag set by now could only come from the network's thread.
  EXPECT_FALSE(adapter->IsAdmobBannerAdLoaded) << "the adapter acted on the network's thread";
  EXPECT_FALSE(ads.bannerShown());
  EXPECT_FALSE(engine.dispatcher().empty()) << "the answer waits for the main thread";
  // ... and the main thread takes it up when it drains what other threads handed over.
  engine.dispatcher().drain();
  EXPECT_TRUE(adapter->IsAdmobBannerAdLoaded);
  EXPECT_TRUE(ads.bannerShown());
}

TEST_F(AdControllerTest, AnalyticsEventsBeforeTheCheckCompletesAreDroppedAndLaterOnesHaveOneEmptyParameter) {
  // Uses launch() directly because launchAdapter() would wait until the check has completed, and
  // the request has to go out before that.
  launch([](game::Ad_Configs& c) { activate(c, Actiontype::Menu_Play); });
  start();
  manager->RunActions(PageType::Menu, 1, 0);  // in the first moments of the run
  runSeconds(1.2);
  const auto logged = eventsNamed(std::string(ev::Analytics));
  // Asserted because the first entry is read below. Exactly one also shows that the early request
  // event was not stored and sent later.
  ASSERT_EQ(logged.size(), 1u) << "the request went before the check had completed";
  EXPECT_EQ(logged[0].text("name"), "Admob_INT_Loaded");
  ASSERT_NE(logged[0].find("param"), nullptr);
  EXPECT_EQ(logged[0].text("param"), "");
  EXPECT_EQ(logged[0].text("value"), "");
}

}  // namespace
