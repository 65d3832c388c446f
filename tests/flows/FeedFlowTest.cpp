// A launch whose common feed switches the ads off: the menu comes at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/EventNames.h"
#include "tests/flows/FlowRun.h"
#include "tests/support/LoopbackServer.h"

namespace {

using flows::FlowRun;
namespace ev = engine::ev;

// Reads a feed from the data folder beside the flows. A file that cannot be opened gives an empty
// string, with no failure reported here.
std::string testFeed(const std::string& name) {
  std::ifstream in(std::string(STUNT_FLOWS_DIR) + "/../data/feeds/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FeedFlow, AFeedThatSwitchesTheAdsOffOpensTheMenuAtOnce) {
  testing_support::LoopbackServer publisher;
  // Both feeds are in place before play starts the game, which fetches them from this server as a
  // separate process.
  publisher.serve("/allcomman.xml", testFeed("good-ads-off.xml"));
  publisher.serve("/PromotionXmls/Driving.xml", testFeed("good-menu-ad.xml"));

  flows::DataDir data;
  const FlowRun run = FlowRun::play("launch_ads_off.script",
                                    {.dataDir = data.path, .feedBase = publisher.base()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const flows::EventTrail& log = run.trail;

  const auto loading = log.expect(ev::PageShown, {{"page", "Loading"}});
  const auto menu = log.expect(ev::SceneLoad, {{"name", "Menu"}, {"build", 1}}, loading);
  const auto loaded = log.expect(ev::PageHidden, {{"page", "Loading"}}, menu);
  ASSERT_TRUE(loaded);
  EXPECT_LT(menu.t() - loading.t(), 0.2) << "the feed cut the three seconds' wait short";
  // Searched from the loading page rather than from the scene load, so the test does not fix which
  // of the two events comes first.
  EXPECT_TRUE(log.find(ev::PageShown, {{"page", "Menupage"}}, loading)) << "the menu page came on screen";
  // Exactly one request for each feed: a retry or a second fetch in the same launch would fail
  // here.
  EXPECT_EQ(publisher.hits("/allcomman.xml"), 1);
  EXPECT_EQ(publisher.hits("/PromotionXmls/Driving.xml"), 1);
  // With the ads off no interstitial is preloaded.
  EXPECT_EQ(log.count(ev::AdRequest, {{"kind", "interstitial"}}), 0);
}

}  // namespace
