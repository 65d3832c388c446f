#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "engine/core/EventNames.h"

namespace {

// The whole game, headless, from the launch scene to the menu: the event log a tester reads.
TEST(LaunchSequence, TheLoadingScreenThenTheMenuAfterThreeSecondsThenTheLaunchActionThreeSecondsLater) {
  const std::string dir = ::testing::TempDir() + "launch-" + std::to_string(getpid());
  app::RunOptions o;
  o.headless = true;
  o.events = dir + "-events.jsonl";
  o.dataDir = dir + "-data";
  o.seconds = 8;
  o.feedBase = "file://" + dir + "-no-feeds";  // off the network: no feed, the start values
  ASSERT_EQ(app::runGame(o), 0);

  std::vector<std::string> steps;
  std::vector<double> times;
  std::ifstream in(o.events);
  for (std::string line; std::getline(in, line);) {
    const auto e = nlohmann::json::parse(line);
    std::string step;
    if (e["ev"].get<std::string>() == engine::ev::SceneLoad) step = "scene " + e["name"].get<std::string>();
    else if (e["ev"].get<std::string>() == engine::ev::PageShown || e["ev"].get<std::string>() == engine::ev::PageHidden) step = e["ev"].get<std::string>() + " " + e["page"].get<std::string>();
    else if (e["ev"].get<std::string>() == engine::ev::ReportAction) step = "action " + e["action"].get<std::string>();
    if (step.empty()) continue;
    steps.push_back(step);
    times.push_back(e["t"].get<double>());
  }
  std::system(("rm -rf '" + o.dataDir + "' '" + o.events + "'").c_str());
  // The menu page (and on a first launch the name page over it) comes on screen as its
  // scene comes in, and leaves it when the run ends.
  ASSERT_EQ(steps, (std::vector<std::string>{"scene Launch", "page.shown Loading", "page.shown Menupage",
                                             "page.shown EnterPlayerName", "scene Menu", "page.hidden Loading",
                                             "action Launch_Ad", "page.hidden Menupage",
                                             "page.hidden EnterPlayerName"}));
  EXPECT_LT(times[1], 0.05) << "the loading screen comes up in the first frame";
  EXPECT_GE(times[4] - times[1], 3.0) << "the menu waits 3 s for the feeds";
  EXPECT_LT(times[4] - times[1], 3.1);
  EXPECT_EQ(times[2], times[4]);
  EXPECT_EQ(times[5], times[4]);
  EXPECT_NEAR(times[6] - times[4], 3.0, 0.02);
}

}  // namespace
