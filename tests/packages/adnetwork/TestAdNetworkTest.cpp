// The test ad network answers as a real one does: later, on its own thread, sometimes not
// at all; its full-screen ads cover the game and hold its time.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/EventNames.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "packages/adnetwork/MobileAds.h"
#include "packages/adnetwork/TestAdScreen.h"
#include "tests/packages/adnetwork/NetworkFixture.h"

namespace adnetwork_testing {
namespace {

using adnetwork::InterstitialAd;
using adnetwork::RewardedAd;
using Seen = std::vector<std::string>;

// Splits on whitespace: "banner fill 0.5" gives three words, and an empty line gives none.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

class TestAdNetworkTest : public NetworkFixture {
 protected:
  // An empty string from apply means the setting was taken. The assertion ends only this helper,
  // so a refused line marks the test as failed but the test body still runs on.
  void set(const std::string& line) { ASSERT_EQ(network.behaviour().apply(words(line)), "") << line; }

  // The texts of the full-screen ad on screen.
  std::vector<std::string> screenTexts() {
    // With no full-screen ad up the loop finds no screen and the result is empty, which is how a
    // test can tell that the screen has gone.
    std::vector<std::string> out;
    for (auto* screen : engine.runtime().findComponents<adnetwork::TestAdScreen>()) {
      std::vector<engine::TextLabel*> labels;
      screen->object().getAllInChildren(labels);
      for (auto* l : labels) out.push_back(l->text());
    }
    return out;
  }
  bool onScreen(const std::string& text) {
    const auto texts = screenTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

TEST_F(TestAdNetworkTest, ALoadAnswersOnTheNetworksThreadOnceItsLoadTimeHasPassed) {
  InterstitialAd ad("unit-interstitial");
  answers.subscribe(ad);
  ad.LoadAd({});
  // 0.9 s and then 0.2 s more put one check on each side of the one-second load time.
  runSeconds(0.9);
  EXPECT_EQ(answers.seen(), Seen{}) << "a load takes a second";
  EXPECT_FALSE(ad.IsLoaded());
  runSeconds(0.2);
  EXPECT_EQ(answers.seen(), Seen{"loaded"});
  EXPECT_TRUE(ad.IsLoaded());
  EXPECT_TRUE(answers.allOnNetworkThread()) << "the answer comes on the network's thread, not the caller's";
  // The extra parentheses around the list keep the preprocessor from taking its commas as
  // separators between macro arguments.
  EXPECT_EQ(adEvents(), (Seen{"ad.request interstitial", "ad.loaded interstitial"}));
  EXPECT_EQ(eventsNamed(std::string(engine::ev::AdRequest)).at(0).text("unit"), "unit-interstitial");
}

TEST_F(TestAdNetworkTest, ALoadFindsNoAdFailsOrHasNoConnectionAsTheRunIsSet) {
  const struct {
    const char* setting;
    bool offline;
    const char* answer;
  } cases[] = {
      {"interstitial fill 0", false, "failed to load: 3 No fill."},            // no ad to give
      {"interstitial fail load", false, "failed to load: 2 Network error."},   // the network fails
      {"interstitial fill 1", true, "failed to load: 2 The device is offline."},  // no connection
      {"rewarded fill 0", false, "loaded"},  // another kind's setting changes nothing here
      {"interstitial load 3", false, ""},    // slower: nothing yet after a second
  };
  for (const auto& c : cases) {
    // Back to the defaults first, or a setting would leak into the next case: the "fill 0" of the
    // first row would still hold while the second tests a failing network.
    network.behaviour() = {};
    set(c.setting);
    // Set in every case, so the row after the offline one has its connection back.
    engine.device().setNetworkSwitchedOn(!c.offline);
    // Declared before the ad, so it is destroyed after it and the ad's handlers never point at a
    // dead recorder.
    Answers one(network);
    InterstitialAd ad("unit");
    one.subscribe(ad);
    ad.LoadAd({});
    // Just past the normal one-second load, yet well short of the 3 seconds set in the last row,
    // which must still be waiting.
    runSeconds(1.05);
    // An empty answer in the table means that nothing at all may have been raised.
    EXPECT_EQ(one.seen(), c.answer[0] ? Seen{c.answer} : Seen{}) << c.setting;
    EXPECT_EQ(ad.IsLoaded(), std::string(c.answer) == "loaded") << c.setting;
  }
  // The log runs over all the cases, so its first failure belongs to the first row, the one with
  // no fill.
  const auto failed = eventsNamed(std::string(engine::ev::AdFailed));
  ASSERT_FALSE(failed.empty());
  EXPECT_EQ(failed[0].text("stage"), "load");
  EXPECT_EQ(failed[0].integer("code"), 3);
  EXPECT_EQ(failed[0].text("message"), "No fill.");
}

TEST_F(TestAdNetworkTest, APartFillGivesSomeAdsAndSomeNoFills) {
  set("banner fill 0.5");
  int filled = 0;
  for (int i = 0; i < 20; ++i) {
    adnetwork::BannerView banner("unit", adnetwork::AdSize::Banner, adnetwork::AdPosition::Bottom);
    banner.LoadAd({});
    runSeconds(0.55);
    // Adds 1 for a filled banner and 0 for an unfilled one. Out of 20 at a half fill about 10 are
    // expected; 5 to 15 pass, which leaves room for chance but rules out all or nothing.
    filled += banner.IsLoaded();
  }
  EXPECT_GT(filled, 4);
  EXPECT_LT(filled, 16);
}

TEST_F(TestAdNetworkTest, AShownInterstitialCoversTheGameAndHoldsItsTimeUntilClosed) {
  InterstitialAd ad("unit-interstitial");
  answers.subscribe(ad);
  ad.LoadAd({});
  runSeconds(1.1);
  ad.Show();
  // No frame has run since the call, so the ad has to be up by the time Show returns.
  EXPECT_TRUE(network.fullScreenAdShown());
  EXPECT_TRUE(onScreen("Test Ad"));
  EXPECT_TRUE(onScreen("Interstitial test ad"));
  EXPECT_TRUE(onScreen("Ad unit: unit-interstitial"));
  EXPECT_FALSE(ad.IsLoaded()) << "a shown ad is used";

  const double gameTime = engine.time().sinceStart();
  runSeconds(3.0);
  // Compared exactly: even one frame's worth of game time would show that the hold leaks.
  EXPECT_EQ(engine.time().sinceStart(), gameTime) << "the game stands still behind the ad";
  EXPECT_EQ(answers.seen(), (Seen{"loaded", "opening"}));

  ASSERT_NE(network.closeButton(), nullptr);
  // The click goes through the ad's own button, and the frames after it let the close reach the
  // game and the recorder.
  network.closeButton()->click();
  runFrames(2);
  EXPECT_FALSE(network.fullScreenAdShown());
  EXPECT_TRUE(screenTexts().empty()) << "the screen is gone";
  EXPECT_GT(engine.time().sinceStart(), gameTime) << "and the game runs on";
  EXPECT_EQ(answers.seen(), (Seen{"loaded", "opening", "closed"}));
  EXPECT_EQ(adEvents(), (Seen{"ad.request interstitial", "ad.loaded interstitial", "ad.show interstitial",
                              "ad.closed interstitial"}));
}

TEST_F(TestAdNetworkTest, ARewardedVideoCountsDownAndPaysBeforeOrAfterTheCloseAsTheRunIsSet) {
  // The same video is run in both orders. The lists hold everything recorded up to that moment, so
  // with "close-first" the reward must be missing before the close and come last after it.
  const struct {
    const char* order;
    Seen beforeClose, afterClose;
  } cases[] = {
      {"reward-first", {"loaded", "opening", "reward coins"}, {"loaded", "opening", "reward coins", "closed"}},
      {"close-first", {"loaded", "opening"}, {"loaded", "opening", "closed", "reward coins"}},
  };
  for (const auto& c : cases) {
    set(std::string("rewarded order ") + c.order);
    Answers one(network);
    RewardedAd ad("unit-rewarded");
    one.subscribe(ad);
    ad.LoadAd({});
    runSeconds(1.6);
    ad.Show();
    // One frame lets the countdown write its first text, before any whole second has gone.
    runFrames(1);
    EXPECT_TRUE(onScreen("Rewarded video test ad")) << c.order;
    EXPECT_TRUE(onScreen("Reward in 5 s")) << c.order;
    // Of the 5 s countdown 3 s pass, leaving "Reward in 2 s"; the 2.1 s that follow bring it to
    // 5.1 s, just over the end.
    runSeconds(3.0);
    EXPECT_TRUE(onScreen("Reward in 2 s")) << c.order << ": the video counts real time, not the held game time";
    runSeconds(2.1);
    EXPECT_TRUE(onScreen("Reward earned: close the video to collect it")) << c.order;
    EXPECT_EQ(one.seen(), c.beforeClose) << c.order;
    network.closeButton()->click();
    runFrames(1);
    EXPECT_EQ(one.seen(), c.afterClose) << c.order;
    EXPECT_TRUE(one.allOnNetworkThread());
  }
  // The log says the reward after the close when the close came first.
  const Seen log = adEvents();
  // The log holds both cases, so only its last three entries are compared; they come from the
  // "close-first" run.
  EXPECT_EQ(Seen(log.end() - 3, log.end()), (Seen{"ad.show rewarded", "ad.closed rewarded", "ad.reward rewarded"}));
}

TEST_F(TestAdNetworkTest, AVideoClosedBeforeItsEndPaysNothing) {
  RewardedAd ad("unit-rewarded");
  answers.subscribe(ad);
  ad.LoadAd({});
  runSeconds(1.6);
  ad.Show();
  // Closed 2 s into a 5 s video, so the reward has not been earned.
  runSeconds(2.0);
  network.closeButton()->click();
  // Long enough for the full countdown to have passed, so a reward that was merely late would show
  // up here.
  runSeconds(5.0);
  EXPECT_EQ(answers.seen(), (Seen{"loaded", "opening", "closed"}));
  EXPECT_TRUE(eventsNamed(std::string(engine::ev::AdReward)).empty());
}

TEST_F(TestAdNetworkTest, AShowThatCannotHappenFailsOnTheNetworksThreadAndCoversNothing) {
  const struct {
    const char* setting;
    bool load;
    int shows;
    const char* answer;
  } cases[] = {
      {"rewarded fail none", false, 1, "failed to show: The ad is not ready to be shown."},  // never loaded
      {"rewarded fail show", true, 1, "failed to show: The ad could not be shown."},         // the network fails
  };
  // The behaviour is not reset between these rows: each line sets the same "fail" setting and so
  // replaces the one before.
  for (const auto& c : cases) {
    set(c.setting);
    Answers one(network);
    RewardedAd ad("unit");
    one.subscribe(ad);
    // The second row does load, so its failure can only arise at the show; the first skips the
    // load and is refused as not ready.
    if (c.load) ad.LoadAd({});
    runSeconds(1.6);
    ad.Show();
    runFrames(1);
    EXPECT_FALSE(network.fullScreenAdShown()) << c.setting;
    // Only the last entry is compared, because the row that loads has "loaded" recorded before the
    // failure.
    EXPECT_EQ(one.seen().back(), c.answer) << c.setting;
    EXPECT_EQ(engine.time().gameTimeHeld(), false);
  }
  // An ad shows once.
  set("rewarded fail none");
  Answers again(network);
  RewardedAd ad("unit");
  again.subscribe(ad);
  ad.LoadAd({});
  runSeconds(1.6);
  ad.Show();
  // Closed before the second Show, so the refusal is about the used ad and not about one still
  // covering the screen.
  network.closeButton()->click();
  runFrames(1);
  ad.Show();
  runFrames(1);
  EXPECT_EQ(again.seen().back(), "failed to show: The ad has already been shown.");
  // Load failures and show failures share one event name; the stage field tells them apart.
  EXPECT_EQ(eventsNamed(std::string(engine::ev::AdFailed)).back().text("stage"), "show");
}

TEST_F(TestAdNetworkTest, ADestroyedAdRaisesNothingMoreAndLeavesTheScreen) {
  {
    InterstitialAd loading("unit");
    answers.subscribe(loading);
    loading.LoadAd({});
    // Destroyed while the load is still under way. The 1.5 s that follow run past the moment at
    // which the answer would have come.
    loading.Destroy();
    runSeconds(1.5);
    EXPECT_EQ(answers.seen(), Seen{}) << "its load answered nobody";
  }
  InterstitialAd shown("unit");
  Answers one(network);
  one.subscribe(shown);
  shown.LoadAd({});
  runSeconds(1.1);
  shown.Show();
  runFrames(1);
  // The ad is still on screen here: destroying it has to take the screen down and release the game
  // time without going through a close.
  shown.Destroy();
  runFrames(2);
  EXPECT_FALSE(network.fullScreenAdShown());
  EXPECT_FALSE(engine.time().gameTimeHeld()) << "the game runs again";
  EXPECT_EQ(one.seen(), (Seen{"loaded", "opening"})) << "no close is raised for it";
}

TEST_F(TestAdNetworkTest, ABannerStaysHiddenUntilShownAndAPressOpensAndReturns) {
  adnetwork::BannerView banner("unit-banner", adnetwork::AdSize::Banner, adnetwork::AdPosition::Bottom);
  answers.subscribe(banner);
  // Leaves no trace: the first "ad.show banner" in the log checked below comes after the load.
  banner.Show();  // before it has loaded: nothing
  banner.LoadAd({});
  runSeconds(0.6);
  EXPECT_TRUE(banner.IsLoaded());
  EXPECT_FALSE(network.bannerShown()) << "a loaded banner waits to be shown";
  banner.Show();
  banner.Show();  // already up
  runFrames(1);
  EXPECT_TRUE(network.bannerShown());
  banner.Hide();
  // Checked without running a frame, so hiding takes effect within the call.
  EXPECT_FALSE(network.bannerShown());
  banner.Show();
  // The bar is found by its object's name among all buttons, and only after the last Show, when it
  // is up. With no match the pointer stays null and the assertion ends the test before the click.
  engine::Button* bar = nullptr;
  for (auto* b : engine.runtime().findComponents<engine::Button>())
    if (b->object().name() == "Banner") bar = b;
  ASSERT_NE(bar, nullptr);
  bar->click();
  runFrames(1);
  // Showing and hiding raise nothing on the banner itself; the one press accounts for both
  // "opening" and "closed".
  EXPECT_EQ(answers.seen(), (Seen{"loaded", "opening", "closed"}));
  EXPECT_TRUE(answers.allOnNetworkThread());
  // Five calls to Show and Hide give three entries here: the early Show and the repeated one are
  // silent, leaving show, hide, show. The press adds only the close.
  EXPECT_EQ(adEvents(), (Seen{"ad.request banner", "ad.loaded banner", "ad.show banner", "ad.hide banner",
                              "ad.show banner", "ad.closed banner"}));
  EXPECT_FALSE(engine.time().gameTimeHeld()) << "a banner holds nothing";
}

TEST_F(TestAdNetworkTest, InitialisingCompletesOnTheNetworksThreadAndTheRequestConfigurationIsKept) {
  adnetwork::RequestConfiguration configuration;
  configuration.testDeviceIds = {adnetwork::RequestConfiguration::kSimulator, "device-1"};
  adnetwork::MobileAds::SetRequestConfiguration(configuration);
  EXPECT_EQ(adnetwork::MobileAds::GetRequestConfiguration().testDeviceIds, configuration.testDeviceIds);

  // Atomic because the callback writes them on the network's thread while the test reads them on
  // its own.
  std::atomic<bool> ready{false}, onWorker{false};
  adnetwork::MobileAds::Initialize([&](const adnetwork::InitializationStatus& status) {
    // Stored before the ready flag, so a test that sees ready as true also sees the right thread
    // answer.
    onWorker = network.worker().onWorker();
    // The empty check has to come first, since begin() of an empty map must not be dereferenced.
    ready = !status.adapters.empty() && status.adapters.begin()->second.ready;
  });
  // The callback must not run inside Initialize itself.
  EXPECT_FALSE(ready);
  runSeconds(0.3);
  EXPECT_TRUE(ready);
  EXPECT_TRUE(onWorker);
}

}  // namespace
}  // namespace adnetwork_testing
