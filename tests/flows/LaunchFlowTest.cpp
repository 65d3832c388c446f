// Launch to menu: the first thing every player sees.
#include <gtest/gtest.h>

#include "engine/core/EventNames.h"
#include "tests/flows/FlowRun.h"

namespace {

using flows::FlowRun;
namespace ev = engine::ev;

// Both runs use one data folder, so the second starts from the store the first one wrote. That is
// what lets the count go from 1 to 2.
TEST(LaunchFlow, TheLoadingScreenThenTheMenuThenTheLaunchActionAndTheLaunchIsCounted) {
  flows::DataDir data;
  const FlowRun run = FlowRun::play("launch_to_menu.script", {.dataDir = data.path});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const flows::EventTrail& log = run.trail;

  // Each step is looked for after the one passed as the last argument, so the chain checks the
  // order as well as the presence.
  const auto launch = log.expect(ev::SceneLoad, {{"name", "Launch"}, {"build", 0}});
  const auto loading = log.expect(ev::PageShown, {{"page", "Loading"}}, launch);
  const auto menu = log.expect(ev::SceneLoad, {{"name", "Menu"}, {"build", 1}, {"mode", "async"}}, loading);
  const auto loaded = log.expect(ev::PageHidden, {{"page", "Loading"}}, menu);
  const auto launchAd = log.expect(ev::ReportAction, {{"action", "Launch_Ad"}, {"level", 1}}, loaded);
  // Stops here when the last step is missing, before its time is used below.
  ASSERT_TRUE(launchAd);
  EXPECT_TRUE(log.find(ev::PageShown, {{"page", "Menupage"}})) << "the menu page came on screen";
  EXPECT_LT(loading.t(), 0.05) << "the loading screen is up in the first frame";
  // With the bound on the next line this makes a window: 3.1 seconds passes, 2.9 and 3.2 fail.
  EXPECT_GE(menu.t() - loading.t(), 3.0) << "the feeds get their three seconds";
  EXPECT_LT(menu.t() - loading.t(), 3.2);
  EXPECT_NEAR(launchAd.t() - menu.t(), 3.0, 0.05);
  EXPECT_EQ(log.count(ev::ReportAction), 1) << "nothing else was pressed";
  EXPECT_EQ(log.find(ev::StoreWrite, {{"key", "SessionCount"}}).number("value"), 1) << "the first launch";

  // Launched again on what the first run left, the game counts a second launch.
  const FlowRun again = FlowRun::play("launch_to_menu.script", {.dataDir = data.path});
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(again.trail.find(ev::StoreWrite, {{"key", "SessionCount"}}).number("value"), 2);
  // The first run has already stored the key, so a write here would mean the saved cash was set up
  // again.
  EXPECT_FALSE(again.trail.find(ev::StoreWrite, {{"key", "Totalcash"}})) << "the core keys are written only once";
}

}  // namespace
