// The promotion around a level, as a player meets it: the menu ad, the rating popup after a
// level (five stars: the store), the share popup after the next, and leaving through the
// exit popup on the back key. The first plays in this process (InProcessRun) on the real
// launch and menu scenes with the level run controller's stand-in (LevelRunStandIn), so two
// level ends come one after the other; the second rides the real level scene's
// demonstration course in the real executable. Feeds and pictures come from a loopback
// server.
#include <gtest/gtest.h>

#include "engine/core/EventNames.h"
#include "engine/store/SettingsStore.h"
#include "tests/flows/FlowRun.h"
#include "tests/flows/InProcessRun.h"
#include "tests/flows/LevelRunStandIn.h"
#include "tests/support/LoopbackServer.h"

namespace {

namespace ev = engine::ev;
using flows::EventTrail;

// The rating and share popups after `level`; no interstitial at its end.
std::string commonFeed(int level) {
  const std::string l = std::to_string(level);
  return "<GameData>\n"
         "<Addelay Addelay=\"30\"/>\n"
         "<Version Version=\"4\"/>\n"
         "<PopUpLvls RateInLvls=\"" + l + "\" ShareInLvls=\"" + l + "\"/>\n"
         "<AdType RotationType=\"1\" RotationRewardType=\"1\" RotationBannerType=\"1\" AdPriority=\"1_1_1\"/>\n"
         "<AdIn pages=\"0_0_0_0_0_0\" BannerAdPages=\"0\" RwdAdBreak=\"0\" AdsOn=\"1\" MenuAdOn=\"1\"/>\n"
         "<Debug IsOn=\"0\"/>\n"
         "</GameData>\n";
}

TEST(PromotionFlow, MenuAdThenRatingFiveStarsThenSharingThenLeavingThroughTheExitPopup) {
  testing_support::LoopbackServer publisher;
  publisher.serve("/allcomman.xml", commonFeed(flows::LevelRunStandIn::kLevel));
  publisher.serve("/PromotionXmls/Driving.xml",
                  "<games><Landscape mimg=\"" + publisher.url("/menu.png") +
                      "\" linkto=\"https://store.example.org/other\" Eimg=\"" + publisher.url("/exit.png") +
                      "\" Elinkto=\"https://store.example.org/exit\"/></games>");
  const auto png = testing_support::pngBytes(16, 9);
  publisher.serve("/menu.png", std::string(png.begin(), png.end()), 200, "image/png");
  publisher.serve("/exit.png", std::string(png.begin(), png.end()), 200, "image/png");

  flows::DataDir data;
  const flows::InProcessRun run =
      flows::InProcessRun::play("promotion.script", {.feedBase = publisher.base(), .dataDir = data.path});
  ASSERT_EQ(run.exitCode, 0) << "the exit popup's leave ends the run cleanly";
  const EventTrail log(run.log);
  constexpr int level = flows::LevelRunStandIn::kLevel;

  // Every start cancels the reminders and schedules the next two weeks' again.
  const auto cancelled = log.expect(ev::NotificationsCancelled);
  log.expect(ev::Notification, {{"delay_h", 24.0}}, cancelled);
  EXPECT_EQ(log.count(ev::Notification), 14);

  // The menu ad: once its picture has come, the menu's report opens it; closing it reports
  // the menu again.
  const auto menu = log.expect(ev::ReportPage, {{"page", "Menu"}});
  const auto menuAd = log.expect(ev::PageShown, {{"page", "MenuAdPage"}}, menu);
  EXPECT_NEAR(menuAd.t() - menu.t(), 1.0, 0.05) << "the menu-ad delay";
  const auto menuAdClosed = log.expect(ev::PageHidden, {{"page", "MenuAdPage"}}, menuAd);
  log.expect(ev::ReportPage, {{"page", "Menu"}, {"level", 1}}, menuAdClosed);

  // A level ends: the rating popup; five stars lead to the store's page.
  const auto win = log.expect(ev::ReportAction, {{"action", "Lvl_Win"}, {"level", level}}, menuAdClosed);
  const auto complete = log.expect(ev::ReportPage, {{"page", "LCPage"}, {"level", level}}, win);
  const auto rate = log.expect(ev::PageShown, {{"page", "RatePage"}}, complete);
  const auto rated = log.expect(ev::StoreWrite, {{"key", "IsRated"}, {"value", "true"}}, rate);
  log.expect(ev::UrlOpen, {{"url", "market://details?id=com.stuntrider.game"}, {"opened", true}}, rated);
  const auto rateClosed = log.expect(ev::PageHidden, {{"page", "RatePage"}}, rated);

  // The next level's end: rated now, so the share popup; sharing copies the store's page.
  const auto complete2 = log.expect(ev::ReportPage, {{"page", "LCPage"}, {"level", level}}, rateClosed);
  EXPECT_FALSE(log.find(ev::PageShown, {{"page", "RatePage"}}, complete2)) << "rated: the popup does not come back";
  const auto share = log.expect(ev::PageShown, {{"page", "SharePage"}}, complete2);
  const auto shared = log.expect(ev::StoreWrite, {{"key", "IsFBShared"}, {"value", "true"}}, share);
  const std::string text = "All New Exciting Game\nhttps://store.example.org/store/apps/details?id=com.stuntrider.game";
  const auto sheet = log.expect(ev::Share, {{"title", "Stunt Rider"}, {"text", text}, {"via", "clipboard"}}, shared);
  log.expect(ev::Toast, {{"text", "Link copied to the clipboard: paste it to share"}}, sheet);
  log.expect(ev::PageHidden, {{"page", "SharePage"}}, sheet);
  EXPECT_EQ(run.clipboard, std::vector<std::string>{text});

  // The back key: the exit popup; leaving ends the run there.
  const auto exit = log.expect(ev::PageShown, {{"page", "ExitPopUp"}}, sheet);
  EXPECT_FALSE(log.find(ev::ScriptError));
  const double lastRealTime = log.lines().back()["rt"].get<double>();
  EXPECT_LT(lastRealTime - (*exit.line)["rt"].get<double>(), 1.0) << "the run ended at the leave, not at the script's end";

  // What the player did is on disk.
  engine::SettingsStore stored(data.path, {.readOnly = true});
  EXPECT_EQ(stored.getString("IsRated"), "true");
  EXPECT_EQ(stored.getString("IsFBShared"), "true");
}

TEST(PromotionFlow, TheRealLevelsEndBringsTheRatingPopupAndTheBackKeyLeavesFromTheCompletePage) {
  testing_support::LoopbackServer publisher;
  publisher.serve("/allcomman.xml", commonFeed(1));
  publisher.serve("/PromotionXmls/Driving.xml", "<games/>");
  flows::DataDir data;
  const flows::FlowRun run = flows::FlowRun::play(
      "promotion_level.script",
      {.dataDir = data.path, .feedBase = publisher.base(), .extraArgs = {"--level", "1", "--vehicle", "Car1", "--course", "demo"}});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const EventTrail& log = run.trail;

  const auto won = log.expect(ev::ReportAction, {{"action", "Lvl_Win"}, {"level", 1}});
  const auto complete = log.expect(ev::PageShown, {{"page", "LevelComplete"}}, won);
  const auto lcPage = log.expect(ev::ReportPage, {{"page", "LCPage"}, {"level", 1}}, complete);
  const auto rate = log.expect(ev::PageShown, {{"page", "RatePage"}}, lcPage);
  const auto rated = log.expect(ev::StoreWrite, {{"key", "IsRated"}, {"value", "true"}}, rate);
  log.expect(ev::UrlOpen, {{"url", "market://details?id=com.stuntrider.game"}, {"opened", true}}, rated);
  const auto exit = log.expect(ev::PageShown, {{"page", "ExitPopUp"}}, rated);
  EXPECT_FALSE(log.find(ev::SceneLoad, {{"name", "Menu"}}, complete)) << "left from the complete page";
  EXPECT_FALSE(log.find(ev::ScriptError));
  EXPECT_LT(log.lines().back()["rt"].get<double>() - (*exit.line)["rt"].get<double>(), 1.0)
      << "the run ended at the leave";
  EXPECT_EQ(engine::SettingsStore(data.path, {.readOnly = true}).getString("IsRated"), "true");
}

}  // namespace
