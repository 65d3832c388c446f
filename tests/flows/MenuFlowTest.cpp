// Launch to the first level through the menus: the name, the welcome gift, the showroom, a
// purchase, the level selection.
#include <gtest/gtest.h>

#include "engine/core/EventNames.h"
#include "tests/flows/FlowRun.h"

namespace {

using flows::FlowRun;
namespace ev = engine::ev;

// Steps that may come in either order branch from the same earlier step, and index comparisons at
// the end fix the orders that matter.
TEST(MenuFlow, FromLaunchThroughTheShowroomAndAPurchaseToLevelOneWithEveryReportInOrder) {
  flows::DataDir data;
  // The cash is stored before the first launch so that the purchase can be paid: 2000 and the gift
  // of 500 make 2500, and the price of 1500 leaves 1000.
  ASSERT_TRUE(flows::storeBefore(data.path, "Totalcash", "int", "2000"));
  const FlowRun run = FlowRun::play("menu_to_level.script", {.dataDir = data.path});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const flows::EventTrail& log = run.trail;

  const auto menu = log.expect(ev::SceneLoad, {{"name", "Menu"}, {"build", 1}});
  const auto named = log.expect(ev::StoreWrite, {{"key", "myName"}, {"value", "Rider"}}, menu);
  const auto nameGone = log.expect(ev::PageHidden, {{"page", "EnterPlayerName"}}, named);
  // The welcome gift of a first launch comes after the name.
  const auto welcome = log.expect(ev::PageShown, {{"page", "WelcomeGiftPage"}}, nameGone);
  const auto gift = log.expect(ev::Cash, {{"before", 2000}, {"after", 2500}, {"by", "Addcash"}}, welcome);
  // Looked for from the menu's load and not from the gift, so the report may come before or after
  // the name and gift pages.
  const auto menuReport = log.expect(ev::ReportPage, {{"page", "Menu"}, {"level", 0}}, menu);
  const auto launchAd = log.expect(ev::ReportAction, {{"action", "Launch_Ad"}}, menuReport);
  const auto play = log.expect(ev::ReportAction, {{"action", "Menu_Play"}, {"level", 1}}, launchAd);
  const auto menuGone = log.expect(ev::PageHidden, {{"page", "Menupage"}}, play);
  const auto showroom = log.expect(ev::PageShown, {{"page", "Upgradepage"}}, play);
  const auto upgrade = log.expect(ev::ReportPage, {{"page", "Upgrade"}, {"level", 0}}, showroom);
  const auto bought = log.expect(ev::Cash, {{"before", 2500}, {"after", 1000}, {"by", "Deductcash"}}, upgrade);
  // The stored text has 35 characters, one mark each: the first two are 1 after the purchase and
  // the other 33 are still 0.
  const auto owned =
      log.expect(ev::StoreWrite, {{"key", "Vehiclesunlocked"}, {"value", "11" + std::string(33, '0')}}, bought);
  const auto upgradePlay = log.expect(ev::ReportAction, {{"action", "Upgrade_Play"}, {"level", 1}}, owned);
  const auto levels = log.expect(ev::PageShown, {{"page", "Levelselection"}}, upgradePlay);
  const auto levelsReport = log.expect(ev::ReportPage, {{"page", "LvlSelection"}, {"level", 1}}, levels);
  const auto choose = log.expect(ev::ReportAction, {{"action", "LvlSelection_Play"}, {"level", 1}}, levelsReport);
  const auto level = log.expect(ev::SceneLoad, {{"name", "FinalScene"}, {"mode", "async"}}, choose);
  // Ends the test when the level scene never loaded, so the checks below are not made on a flow
  // that stopped short.
  ASSERT_TRUE(level);
  // A second later the level comes in with the vehicle bought, reported with its reward.
  log.expect(ev::ReportPage, {{"page", "InGame"}, {"level", 1}, {"score", 500}}, level);
  // The gift and the play button sit on separate branches, so their order is checked here.
  EXPECT_LT(gift.index, play.index);
  EXPECT_LT(menuGone.index, upgrade.index);
  // The search starts at the showroom's play button because the page was rightly shown once before
  // it.
  EXPECT_FALSE(log.find(ev::PageShown, {{"page", "Upgradepage"}}, upgradePlay)) << "the showroom is not opened again";
  // The chain proves that the named reports came; the counts prove that no others did.
  EXPECT_EQ(log.count(ev::ReportPage), 4) << "Menu, Upgrade, LvlSelection, InGame and nothing else";
  EXPECT_EQ(log.count(ev::ReportAction), 4) << "Launch_Ad and the three play buttons";
  EXPECT_EQ(log.count(ev::Cash), 2) << "the welcome gift and the purchase";

  // Launched again: the purchase and the name are kept, the name page stays away.
  const FlowRun again = FlowRun::play("launch_to_menu.script", {.dataDir = data.path});
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_FALSE(again.trail.find(ev::PageShown, {{"page", "EnterPlayerName"}}));
  // The purchase was stored by the first run, so a write here would mean that the list was set up
  // again at launch.
  EXPECT_FALSE(again.trail.find(ev::StoreWrite, {{"key", "Vehiclesunlocked"}}));
}

}  // namespace
