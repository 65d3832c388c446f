// The ads at the end of a level: the interstitial shown and closed, and a rewarded video
// earned in the continue offer. The game runs in this process on the real launch scene,
// ad manager, ad network adapter, test ad network, analytics and script runner; two
// stand-ins fill in for what is not built yet: the level run controller (LevelRunStandIn,
// on the menu scene) and the feed reader (known to be in, so the first rewarded video is
// preloaded).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/EventNames.h"
#include "tests/flows/FlowRun.h"
#include "tests/flows/InProcessRun.h"
#include "tests/flows/LevelRunStandIn.h"

namespace {

namespace ev = engine::ev;
using flows::EventTrail;

// Plays a flow's script in this process; returns the exit code and keeps the event log.
int playInProcess(const std::string& script, std::vector<nlohmann::json>& log) {
  flows::InProcessRun run = flows::InProcessRun::play(script);
  log = std::move(run.log);
  return run.exitCode;
}

TEST(LevelEndAdsFlow, TheInterstitialIsShownAndClosedAtTheFinishAndARewardedVideoEarnsTheContinue) {
  std::vector<nlohmann::json> lines;
  ASSERT_EQ(playInProcess("level_end_ads.script", lines), 0);
  const EventTrail log(std::move(lines));
  constexpr int level = flows::LevelRunStandIn::kLevel;
  const auto analytics = [&](const char* name, flows::Step after) {
    return log.expect(ev::Analytics, {{"name", name}, {"param", ""}, {"value", ""}}, after);
  };

  // The level starts: its report preloads the interstitial.
  const auto start = log.expect(ev::ReportPage, {{"page", "InGame"}, {"level", level}});
  const auto request = log.expect(ev::AdRequest, {{"kind", "interstitial"}}, start);
  const auto loaded = log.expect(ev::AdLoaded, {{"kind", "interstitial"}}, analytics("Admob_INT_Request", request));
  EXPECT_NEAR(loaded.t() - request.t(), 2.0, 0.05) << "ads interstitial load 2.0";
  // The launch action preloads the first rewarded video.
  const auto launchAd = log.expect(ev::ReportAction, {{"action", "Launch_Ad"}}, analytics("Admob_INT_Loaded", loaded));
  const auto videoRequest = log.expect(ev::AdRequest, {{"kind", "rewarded"}}, launchAd);
  const auto video = log.expect(ev::AdLoaded, {{"kind", "rewarded"}}, analytics("Admob_RWD_Request", videoRequest));

  // The finish shows the interstitial; the level-complete page waits behind it.
  const auto win =
      log.expect(ev::ReportAction, {{"action", "Lvl_Win"}, {"level", level}}, analytics("Admob_RWD_Loaded", video));
  const auto shown = log.expect(ev::AdShow, {{"kind", "interstitial"}}, analytics("Admob_INT_Show", win));
  const auto closed = log.expect(ev::AdClosed, {{"kind", "interstitial"}}, shown);
  const auto complete = log.expect(ev::ReportPage, {{"page", "LCPage"}, {"level", level}}, closed);
  EXPECT_NEAR(complete.t() - win.t(), 0.5, 0.02) << "half a second of game time";
  EXPECT_GT((*complete.line)["rt"].get<double>() - (*win.line)["rt"].get<double>(), 2.0)
      << "the game's time stood still while the ad was up";

  // The continue offer: the video, its close and then its reward (close-first). The close
  // asks for the next video (normal mode); the reward, the second of the pair, calls the
  // callback, which resumes the level, and only then is the reward logged.
  const auto rewardedShow = log.expect(ev::AdShow, {{"kind", "rewarded"}}, analytics("Admob_RWD_Show", complete));
  const auto rewardedClose = log.expect(ev::AdClosed, {{"kind", "rewarded"}}, rewardedShow);
  const auto reward = log.expect(ev::AdReward, {{"kind", "rewarded"}}, rewardedClose);
  const auto next = log.expect(ev::AdRequest, {{"kind", "rewarded"}}, reward);
  const auto resumed = log.expect(ev::ReportPage, {{"page", "InGame"}, {"level", level}}, next);
  analytics("Admob_RWD_Rewarded", resumed);
  EXPECT_GE((*rewardedClose.line)["rt"].get<double>() - (*rewardedShow.line)["rt"].get<double>(), 5.0)
      << "the video played to its end";

  EXPECT_EQ(log.count(ev::Analytics, {{"name", "Admob_RWD_Rewarded"}}), 1);
  EXPECT_EQ(log.count(ev::AdShow), 2);
  EXPECT_EQ(log.count(ev::Toast), 0) << "a video was ready when asked for";
  EXPECT_EQ(log.count(ev::ScriptError), 0);
}

TEST(LevelEndAdsFlow, TheSameScriptGivesTheSameLogFrameByFrameHoweverTheNetworksThreadsRun) {
  std::vector<nlohmann::json> first, second;
  ASSERT_EQ(playInProcess("level_end_ads.script", first), 0);
  ASSERT_EQ(playInProcess("level_end_ads.script", second), 0);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "line " << i + 1;
}

}  // namespace
