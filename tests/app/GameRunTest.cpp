#include "app/GameRun.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/RunOptions.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/render/Window.h"
#include "engine/core/EventNames.h"

namespace {

class GameRun : public ::testing::Test {
 protected:
  std::string dir = ::testing::TempDir() + "gamerun-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
  void SetUp() override { std::system(("mkdir -p '" + dir + "'").c_str()); }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

  std::string write(const std::string& name, const std::string& text) {
    const std::string path = dir + "/" + name;
    std::ofstream(path) << text;
    return path;
  }
  std::vector<nlohmann::json> readEvents(const std::string& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
  app::RunOptions headless() {
    app::RunOptions o;
    o.headless = true;
    o.events = dir + "/events.jsonl";
    o.dataDir = dir + "/data";
    return o;
  }
};

TEST_F(GameRun, TheHeadlessDemoLoadsTheLaunchSceneThenTheMenuAndExitsCleanly) {
  app::RunOptions o = headless();
  EXPECT_EQ(app::runGame(o), 0);
  std::vector<std::string> loads;
  for (const auto& e : readEvents(o.events))
    if (e["ev"].get<std::string>() == engine::ev::SceneLoad) loads.push_back(e["name"].get<std::string>() + "@" + std::to_string(e["build"].get<int>()));
  EXPECT_EQ(loads, (std::vector<std::string>{"Launch@0", "Menu@1"}));
}

TEST_F(GameRun, TheFirstRunStoresTheCoreKeysInTheDataDirectoryAndTheNextFindsThem) {
  app::RunOptions o = headless();
  ASSERT_EQ(app::runGame(o), 0);
  std::vector<std::string> written;
  for (const auto& e : readEvents(o.events))
    if (e["ev"].get<std::string>() == engine::ev::StoreWrite) written.push_back(e["key"]);
  // The launch count, then the three core keys.
  EXPECT_EQ(written, (std::vector<std::string>{"SessionCount", "Levelsunlocked", "Vehiclesunlocked", "Totalcash"}));
  {
    engine::SettingsStore store(o.dataDir);
    EXPECT_EQ(store.getInt("Levelsunlocked"), 1);
    store.setInt("Totalcash", 300);
  }
  ASSERT_EQ(app::runGame(o), 0);
  written.clear();
  for (const auto& e : readEvents(o.events))
    if (e["ev"].get<std::string>() == engine::ev::StoreWrite) written.push_back(e["key"]);
  EXPECT_EQ(written, std::vector<std::string>{"SessionCount"}) << "a later launch only counts itself";
  EXPECT_EQ(engine::SettingsStore(o.dataDir).getInt("Totalcash"), 300);
  EXPECT_EQ(engine::SettingsStore(o.dataDir).getInt("SessionCount"), 2);
}

TEST_F(GameRun, TheSameSeedAndScriptGiveTheSameEventLog) {
  app::RunOptions a = headless();
  a.script = write("s.txt", "wait 3\nclock +26h\nwait 1\n");
  a.seed = 7;
  a.clock = "2026-01-01T10:00:00Z";
  app::RunOptions b = a;
  b.events = dir + "/events2.jsonl";
  b.dataDir = dir + "/data2";  // the same stored state: both start from none
  ASSERT_EQ(app::runGame(a), 0);
  ASSERT_EQ(app::runGame(b), 0);
  EXPECT_EQ(readEvents(a.events), readEvents(b.events));
  EXPECT_FALSE(readEvents(a.events).empty());
}

TEST_F(GameRun, MistakesInTheCommandAreNamedAndStopTheRun) {
  engine::Log::setStderr(false);
  app::RunOptions badScript = headless();
  badScript.script = write("bad.txt", "wait 1\nfly away\n");
  EXPECT_EQ(app::runGame(badScript), 2);

  app::RunOptions badClock = headless();
  badClock.clock = "yesterday";
  EXPECT_EQ(app::runGame(badClock), 2);

  app::RunOptions failing = headless();
  failing.script = write("fail.txt", "wait 1\npress Menupage.ShowUpgradepage\n");
  EXPECT_EQ(app::runGame(failing), 3);
  engine::Log::setStderr(true);
  bool sawError = false;
  for (const auto& e : readEvents(failing.events))
    if (e["ev"].get<std::string>() == engine::ev::ScriptError) sawError = e["line"] == 2;
  EXPECT_TRUE(sawError);
}

}  // namespace

namespace {

TEST_F(GameRun, AnOffscreenRunTakesTheScriptsScreenshots) {
  engine::Window::Options probe;
  probe.mode = engine::RenderMode::Offscreen;
  probe.width = probe.height = 16;
  if (auto w = engine::Window::open(probe); !w) GTEST_SKIP() << "no OpenGL context can be made: " << w.error();
  app::RunOptions o = headless();
  o.render = "offscreen";
  o.script = write("shot.txt", "wait 0.5\nscreenshot " + dir + "/shots/launch.png\nwait 0.1\n");
  EXPECT_EQ(app::runGame(o), 0);
  std::ifstream png(dir + "/shots/launch.png", std::ios::binary);
  char sig[4] = {};
  png.read(sig, 4);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

TEST_F(GameRun, WithoutARendererAScreenshotIsReportedAsNotTaken) {
  app::RunOptions o = headless();
  o.render = "none";
  o.script = write("shot.txt", "screenshot " + dir + "/none.png\n");
  engine::Log::setStderr(false);
  EXPECT_EQ(app::runGame(o), 0);
  engine::Log::setStderr(true);
  EXPECT_FALSE(std::ifstream(dir + "/none.png").good());
  bool reported = false;
  for (const auto& e : readEvents(o.events))
    if (e["ev"].get<std::string>() == engine::ev::Log && e["text"].get<std::string>().find("not taken") != std::string::npos) reported = true;
  EXPECT_TRUE(reported);
}

TEST(CommandLine, AnUnknownRenderModeIsAMistake) {
  app::RunOptions o;
  const char* good[] = {"stuntrider", "--render", "offscreen"};
  EXPECT_FALSE(app::parseCommandLine(3, const_cast<char**>(good), o));
  EXPECT_EQ(o.render, "offscreen");
  const char* bad[] = {"stuntrider", "--render", "sideways"};
  testing::internal::CaptureStderr();
  EXPECT_EQ(app::parseCommandLine(3, const_cast<char**>(bad), o), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("--render"), std::string::npos);
}

}  // namespace
