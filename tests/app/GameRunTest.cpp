/*
 * Runs the whole game in-process through app::runGame and judges it by what it leaves behind: the
 * exit code, the event log with one JSON object per line, and the settings store in the data
 * directory. The fixture gives each test its own folder, and headless() points the log, store and
 * feeds into it, so a test changes only the options it is about. In these tests exit code 0 is a
 * finished run, 1 an event log that could not be written, 2 a mistake found before the run, and 3
 * a script line that failed while running. The CommandLine tests stop at app::parseCommandLine and
 * start no game.
 */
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
#include "tests/support/AtOnce.h"

namespace {

class GameRun : public ::testing::Test {
 protected:
  // The process id keeps test binaries running side by side apart, and the test name keeps the
  // tests of one binary apart. current_test_info() is null outside a running test, but gtest
  // builds the fixture as part of the test, so it can be used in this initializer.
  std::string dir = ::testing::TempDir() + "gamerun-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
  void SetUp() override { std::system(("mkdir -p '" + dir + "'").c_str()); }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

  std::string write(const std::string& name, const std::string& text) {
    const std::string path = dir + "/" + name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement. The
    // script is complete on disk before the path is handed to runGame.
    std::ofstream(path) << text;
    return path;
  }
  // A file that is missing gives an empty list, not an error, and the test for refused levels
  // relies on that. A line that is not valid JSON makes parse throw, which fails the test.
  std::vector<nlohmann::json> readEvents(const std::string& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
  // Why nothing can be drawn offscreen on this machine; empty when it can.
  static std::string noOffscreenDrawing() {
    // Opens a tiny real window as a trial, with the mode the drawing tests need. It is closed
    // again on return, before a test starts the game with its own.
    engine::Window::Options probe;
    probe.mode = engine::RenderMode::Offscreen;
    probe.width = probe.height = 16;
    auto w = engine::Window::open(probe);
    return w ? std::string() : "no OpenGL context can be made: " + w.error();
  }
  // The base for the fixture's runs. Everything the game writes goes below dir, so TearDown
  // removes it. The data directory is not created here, so a test's first run starts with no
  // stored settings.
  app::RunOptions headless() {
    app::RunOptions o;
    o.headless = true;
    o.events = dir + "/events.jsonl";
    o.dataDir = dir + "/data";
    o.feedBase = "file://" + dir + "/no-feeds";  // off the network: the feeds are not there
    return o;
  }
};

TEST_F(GameRun, TheHeadlessDemoLoadsTheLaunchSceneThenTheMenuAndExitsCleanly) {
  app::RunOptions o = headless();
  EXPECT_EQ(app::runGame(o), 0);
  std::vector<std::string> loads;
  // The event name is tested before another key is read, here and in the loops below. On a const
  // json object, operator[] needs the key to exist, and "name" and "build" are read from scene
  // loads only.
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
  // The launch count, the three core keys, the main menu's follow button moving on, the clock
  // bookkeeping's two stamps, and a second later full screen's first launch.
  EXPECT_EQ(written, (std::vector<std::string>{"SessionCount", "Levelsunlocked", "Vehiclesunlocked", "Totalcash",
                                               "ScocialBtnType", "OfflineEarningsLastTime", "DailyGiftLastTime",
                                               "EnableFullScreen"}));
  {
    // The braces close this store before the next run opens the same directory. The 300 written
    // here differs from what the first run stored, so finding it again after the second run shows
    // that the core keys are not set back to their start values.
    engine::SettingsStore store(o.dataDir);
    EXPECT_EQ(store.getInt("Levelsunlocked"), 1);
    store.setInt("Totalcash", 300);
  }
  // This run writes to the same event file. The list expected below holds two keys and none of the
  // first run's eight, so it also requires each run to start its log afresh.
  ASSERT_EQ(app::runGame(o), 0);
  written.clear();
  for (const auto& e : readEvents(o.events))
    if (e["ev"].get<std::string>() == engine::ev::StoreWrite) written.push_back(e["key"]);
  EXPECT_EQ(written, (std::vector<std::string>{"SessionCount", "ScocialBtnType"}))
      << "a later launch only counts itself and moves the follow button on";
  EXPECT_EQ(engine::SettingsStore(o.dataDir).getInt("Totalcash"), 300);
  // Two runs on one directory, so the count goes from 0 to 1 to 2.
  EXPECT_EQ(engine::SettingsStore(o.dataDir).getInt("SessionCount"), 2);
}

// Ten games started at once used to leave "SessionCount" at 1: each read 0 and wrote 1.
TEST_F(GameRun, TenGamesStartedAtOnceOnOneDataDirectoryCountTenLaunches) {
  app::RunOptions o = headless();
  // With an empty path the ten runs do not share one event file; the data directory is the one
  // thing they compete for.
  o.events.clear();
  o.seconds = 0.05;
  const std::vector<int> codes = testing_support::runAtOnce(10, [&] {
    engine::Log::setStderr(false);
    return app::runGame(o);
  });
  // The parentheses matter: this is ten zeros, one exit code per run, where braces would make the
  // two-element list 10, 0.
  EXPECT_EQ(codes, std::vector<int>(10, 0));
  EXPECT_EQ(engine::SettingsStore(o.dataDir).getInt("SessionCount"), 10);
}

// An event log that could not be written used to be an empty file and exit code 0.
TEST_F(GameRun, AnEventLogThatCannotBeWrittenFailsTheRun) {
  app::RunOptions o = headless();
  // On Linux this device opens normally and then fails every write with "No space left on device".
  // The error therefore appears only when the log is written out, and a check made at opening
  // would miss it.
  o.events = "/dev/full";
  o.seconds = 0.5;
  engine::Log::setStderr(false);
  testing::internal::CaptureStderr();
  const int code = app::runGame(o);
  const std::string said = testing::internal::GetCapturedStderr();
  // The switch is static and so outlives the test. It is put back before the checks so that later
  // tests in the same process log as usual.
  engine::Log::setStderr(true);
  EXPECT_EQ(code, 1);
  EXPECT_NE(said.find("stuntrider: --events: cannot write /dev/full: No space left on device"), std::string::npos)
      << said;
}

TEST_F(GameRun, TheSameSeedAndScriptGiveTheSameEventLog) {
  app::RunOptions a = headless();
  // The script moves the clock by 26 hours in mid-run, from about 10:00 on 1 January to about
  // 12:00 on 2 January, so a change of day is part of what has to repeat exactly.
  a.script = write("s.txt", "wait 3\nclock +26h\nwait 1\n");
  a.seed = 7;
  a.clock = "2026-01-01T10:00:00Z";
  // Copied after the script, seed and clock are set, so the two runs differ only in where they
  // write. The fixed clock keeps the real time of day out of the logs.
  app::RunOptions b = a;
  b.events = dir + "/events2.jsonl";
  b.dataDir = dir + "/data2";  // the same stored state: both start from none
  ASSERT_EQ(app::runGame(a), 0);
  ASSERT_EQ(app::runGame(b), 0);
  EXPECT_EQ(readEvents(a.events), readEvents(b.events));
  // Two empty logs would also compare equal, so this makes sure something was compared.
  EXPECT_FALSE(readEvents(a.events).empty());
}

TEST_F(GameRun, MistakesInTheCommandAreNamedAndStopTheRun) {
  engine::Log::setStderr(false);
  app::RunOptions badScript = headless();
  badScript.script = write("bad.txt", "wait 1\nfly away\n");
  EXPECT_EQ(app::runGame(badScript), 2);

  // Dates past what the clock holds (9999-12-31 wrapped to 1816) and dates that do not exist.
  for (const char* clock : {"yesterday", "9999-12-31", "2026-02-31", "2026-01-01T23:59:60", "2026-01-01T10:00+99:99"}) {
    app::RunOptions badClock = headless();
    badClock.clock = clock;
    EXPECT_EQ(app::runGame(badClock), 2) << clock;
  }

  app::RunOptions failing = headless();
  // Both lines are well formed, so the script passes the check that gives 2. The press fails only
  // when its turn comes, which gives 3 and a ScriptError event carrying the script's line number,
  // counted from 1.
  failing.script = write("fail.txt", "wait 1\npress Menupage.ShowUpgradepage\n");
  EXPECT_EQ(app::runGame(failing), 3);
  engine::Log::setStderr(true);
  bool sawError = false;
  for (const auto& e : readEvents(failing.events))
    if (e["ev"].get<std::string>() == engine::ev::ScriptError) sawError = e["line"] == 2;
  EXPECT_TRUE(sawError);
}

TEST_F(GameRun, TheAdNetworksSettingsAndScriptLinesAreCheckedAndAnAdsCloseWithNoAdUpFailsTheRun) {
  engine::Log::setStderr(false);
  app::RunOptions set = headless();
  // A setting has the same words as a script line without the leading "ads": "rewarded fill 0"
  // here would be "ads rewarded fill 0" in a script.
  set.ads = {"rewarded fill 0", "interstitial load 2.0"};
  set.script = write("ok.txt", "ads rewarded order close-first\nwait 0.2\n");
  EXPECT_EQ(app::runGame(set), 0);

  app::RunOptions badSetting = headless();
  // The form is right but "video" is not accepted as a kind of ad, so the run is refused with 2
  // like any other mistake in the options.
  badSetting.ads = {"video fill 0"};
  EXPECT_EQ(app::runGame(badSetting), 2);

  app::RunOptions badLine = headless();
  badLine.script = write("bad.txt", "wait 1\nads rewarded fill 2\n");
  EXPECT_EQ(app::runGame(badLine), 2) << "found before anything runs";

  app::RunOptions nothingUp = headless();
  // "ads close" is a valid line, so it passes the check made beforehand. Whether an ad is up is
  // known only when the line runs, half a second in, hence 3 and not 2.
  nothingUp.script = write("close.txt", "wait 0.5\nads close\n");
  EXPECT_EQ(app::runGame(nothingUp), 3);
  engine::Log::setStderr(true);
  std::string error;
  for (const auto& e : readEvents(nothingUp.events))
    if (e["ev"].get<std::string>() == engine::ev::ScriptError) error = e["text"].get<std::string>();
  EXPECT_NE(error.find("no full-screen ad is on screen to close"), std::string::npos) << error;
}

}  // namespace

namespace {

TEST_F(GameRun, AnOffscreenRunTakesTheScriptsScreenshots) {
  // GTEST_SKIP returns from the test, so a machine without OpenGL reports it as skipped, with the
  // reason, and not as failed.
  if (const std::string why = noOffscreenDrawing(); !why.empty()) GTEST_SKIP() << why;
  app::RunOptions o = headless();
  o.render = "offscreen";
  // Nothing here creates the "shots" folder, so the run has to make it for the picture to be
  // saved.
  o.script = write("shot.txt", "wait 0.5\nscreenshot " + dir + "/shots/launch.png\nwait 0.1\n");
  EXPECT_EQ(app::runGame(o), 0);
  std::ifstream png(dir + "/shots/launch.png", std::ios::binary);
  // A PNG file starts with the byte 0x89 and then the letters P, N, G, so the comparison skips the
  // first byte. The zeroed buffer makes a missing or shorter file fail the check.
  char sig[4] = {};
  png.read(sig, 4);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

TEST_F(GameRun, ARunThatDrawsShowsItsLoadingScreenBeforeItLoadsTheGame) {
  if (const std::string why = noOffscreenDrawing(); !why.empty()) GTEST_SKIP() << why;
  app::RunOptions o = headless();
  o.render = "offscreen";
  o.seconds = 0.2;
  ASSERT_EQ(app::runGame(o), 0);
  using namespace engine;
  // Comparing the whole list checks the number of events as well as their order. With 0.2 s to
  // run, one store write is expected, where the first-launch test above sees eight.
  std::vector<std::string> order;  // the first frame on screen, the launch scene, the store
  for (const auto& e : readEvents(o.events)) {
    const std::string name = e["ev"];
    if (name == ev::FrameShown || (name == ev::SceneLoad && e["name"] == "Launch") || name == ev::StoreWrite)
      order.push_back(name);
  }
  EXPECT_EQ(order, (std::vector<std::string>{std::string(ev::FrameShown), std::string(ev::SceneLoad),
                                             std::string(ev::StoreWrite)}))
      << "one first frame, before the content is read and the store written";
}

TEST_F(GameRun, WithoutARendererAScreenshotIsReportedAsNotTaken) {
  app::RunOptions o = headless();
  o.render = "none";
  // A screenshot that cannot be taken is no script failure: the run still ends with 0, and the
  // only trace is a Log event. That event reaches the event log even though the log's stderr
  // output is switched off.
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
  // The parser's result is empty when the run may go on and otherwise holds the exit code to stop
  // with. EXPECT_FALSE asks whether there is a value at all, so even a stop with code 0 would fail
  // here.
  EXPECT_FALSE(app::parseCommandLine(3, const_cast<char**>(good), o));
  EXPECT_EQ(o.render, "offscreen");
  const char* bad[] = {"stuntrider", "--render", "sideways"};
  testing::internal::CaptureStderr();
  EXPECT_EQ(app::parseCommandLine(3, const_cast<char**>(bad), o), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("--render"), std::string::npos);
}

TEST(CommandLine, AFeedBaseIsAWebOrFileAddressAndLosesItsTrailingSlash) {
  struct Row {
    const char* given;
    const char* taken;  // nullptr: a mistake
  } rows[] = {
      {"http://127.0.0.1:8080/qa/", "http://127.0.0.1:8080/qa"},
      {"https://files.example.org", "https://files.example.org"},
      {"file:///tmp/feeds//", "file:///tmp/feeds"},
      {"/tmp/feeds", nullptr},  // a path is no address
      {"ftp://files.example.org", nullptr},
      {"https://", nullptr},
  };
  for (const Row& row : rows) {
    // Fresh options for each row, so that an address taken from an earlier row cannot pass for
    // this one's.
    app::RunOptions o;
    const char* argv[] = {"stuntrider", "--feed-base", row.given};
    testing::internal::CaptureStderr();
    const auto stop = app::parseCommandLine(3, const_cast<char**>(argv), o);
    const std::string err = testing::internal::GetCapturedStderr();
    if (row.taken) {
      EXPECT_FALSE(stop) << row.given << ": " << err;
      EXPECT_EQ(o.feedBase, row.taken);
    } else {
      EXPECT_EQ(stop, 2) << row.given;
      EXPECT_NE(err.find("not an http, https or file address"), std::string::npos) << err;
    }
  }
  app::RunOptions o;
  const char* argv[] = {"stuntrider", "feedcheck", "allcomman.xml"};
  EXPECT_FALSE(app::parseCommandLine(3, const_cast<char**>(argv), o));
  EXPECT_EQ(o.feedCheck, "allcomman.xml");
}

TEST(CommandLine, EachAdsSettingIsOneWordsArgumentKeptInOrder) {
  app::RunOptions o;
  // The shell's quotes would make "rewarded fill 0" a single argument, so it is one element here.
  // The --headless in between checks that a repeated --ads adds to the list and does not swallow
  // the next option.
  const char* argv[] = {"stuntrider", "--ads", "rewarded fill 0", "--headless", "--ads", "interstitial load 2.0"};
  EXPECT_FALSE(app::parseCommandLine(6, const_cast<char**>(argv), o));
  EXPECT_EQ(o.ads, (std::vector<std::string>{"rewarded fill 0", "interstitial load 2.0"}));
  EXPECT_TRUE(o.headless);
}

// Numbers and folders of the command line that the run cannot use are refused with a short
// message and exit code 2, before anything runs.
TEST(CommandLine, NumbersThatAreNotFiniteOrOutOfRangeAndAnEmptyFolderAreRefused) {
  // Each row holds the words after the program name and a part of the message expected. Two rows
  // overflow their type: 1e309 is beyond the largest double, about 1.8e308, and
  // 18446744073709551616 is 2^64, one more than a 64-bit seed can hold.
  struct Row {
    std::vector<std::string> words;
    const char* says;
  } rows[] = {
      {{"--frame-time", "nan"}, "\"nan\" is not a number from 0.001 to 0.25"},  // used to hang the run
      {{"--frame-time", "inf"}, "\"inf\" is not a number from 0.001 to 0.25"},
      {{"--frame-time", "0.5"}, "\"0.5\" is not a number from 0.001 to 0.25"},
      {{"--seconds", "nan"}, "\"nan\" is not a number from 0 to 1000000"},  // used to mean no limit
      {{"--seconds", "-1"}, "\"-1\" is not a number from 0 to 1000000"},    // used to print a 300-digit range
      {{"--seconds", "1e309"}, "\"1e309\" is not a number from 0 to 1000000"},
      {{"--seconds", "0x10"}, "\"0x10\" is not a number from 0 to 1000000"},
      {{"--seed", "-1"}, "\"-1\" is not a whole number from 0 to 18446744073709551615"},  // used to wrap round
      {{"--seed", "017"}, "\"017\" is not a whole number"},                                // used to read as octal 15
      {{"--seed", "18446744073709551616"}, "\"18446744073709551616\" is not a whole number"},
      {{"--data-dir", ""}, "an empty folder name is no folder"},  // used to mean the real data directory
      {{"--data-dir", "", "prefs", "list"}, "an empty folder name is no folder"},
  };
  for (const Row& row : rows) {
    std::vector<std::string> words = row.words;
    words.insert(words.begin(), "stuntrider");
    SCOPED_TRACE(words[1] + " " + words[2]);
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not grow or change from here until the
    // parser returns.
    for (auto& w : words) argv.push_back(w.data());
    app::RunOptions o;
    testing::internal::CaptureStderr();
    // Both streams are captured and joined, since the test does not care which of them carries the
    // message.
    testing::internal::CaptureStdout();
    const auto stop = app::parseCommandLine(int(argv.size()), argv.data(), o);
    const std::string said = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
    EXPECT_EQ(stop, 2);
    EXPECT_NE(said.find(row.says), std::string::npos) << said;
    EXPECT_LT(said.size(), 300u) << said;
  }

  // What stays allowed.
  const char* good[] = {"stuntrider", "--seed", "0", "--seconds", "0", "--frame-time", "0.02", "--data-dir", "d"};
  app::RunOptions o;
  EXPECT_FALSE(app::parseCommandLine(9, const_cast<char**>(good), o));
  EXPECT_EQ(o.seed, 0u);
  EXPECT_EQ(o.frameTime, 0.02f);
  // Parsed into the same options, so the largest seed has to replace the 0 from before. It is 2^64
  // - 1 and would not survive a detour through a signed or floating-point type. The exponent form
  // 2.5e3 is read as 2500.
  const char* big[] = {"stuntrider", "--seed", "18446744073709551615", "--seconds", "2.5e3"};
  EXPECT_FALSE(app::parseCommandLine(5, const_cast<char**>(big), o));
  EXPECT_EQ(o.seed, 18446744073709551615u);
  EXPECT_EQ(o.seconds, 2500.0);
}

}  // namespace

namespace {

// A level started straight from the command line: what is refused, with what message.
TEST_F(GameRun, ALevelOutsideTheLevelsOrAVehicleNotInTheShowroomIsRefusedWithExitCodeTwo) {
  // An explicit level 0 is refused, while the runs that leave the level unset start normally, so 0
  // must not stand for "no level". The last text stops at the bracket, which leaves the list of
  // vehicles free to change.
  struct Row {
    int level;
    const char* vehicle;
    const char* said;
  } rows[] = {
      {0, "", "stuntrider: --level 0: there are levels 1 to 15"},
      {16, "Car1", "stuntrider: --level 16: there are levels 1 to 15"},
      {3, "Rocket", "stuntrider: --vehicle Rocket: not a vehicle of the showroom ("},
  };
  for (const Row& row : rows) {
    app::RunOptions o = headless();
    o.level = row.level;
    o.vehicle = row.vehicle;
    testing::internal::CaptureStderr();
    const int code = app::runGame(o);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2) << row.level << " " << row.vehicle;
    EXPECT_NE(said.find(row.said), std::string::npos) << said;
    EXPECT_TRUE(readEvents(o.events).empty()) << "refused before anything ran";
  }
}

TEST_F(GameRun, ALevelFromTheCommandLineGoesStraightToTheLevelSceneWithThatVehicle) {
  app::RunOptions o = headless();
  o.level = 2;
  o.vehicle = "Car4";
  o.seconds = 2.0;
  ASSERT_EQ(app::runGame(o), 0);
  // The exact list shows that the menu scene is never loaded on the way. The launch scene still
  // comes first.
  std::vector<std::string> loads;
  bool reported = false;
  for (const auto& e : readEvents(o.events)) {
    if (e["ev"].get<std::string>() == engine::ev::SceneLoad) loads.push_back(e["name"].get<std::string>());
    if (e["ev"].get<std::string>() == engine::ev::ReportPage && e["page"] == "InGame") reported = e["level"] == 2;
  }
  EXPECT_EQ(loads, (std::vector<std::string>{"Launch", "FinalScene"}));
  EXPECT_TRUE(reported) << "level 2 is played and reported";
}

TEST(CommandLine, AVehicleOrACourseWithoutALevelIsAMistake) {
  // "Car1" serves as the value for both options, as the missing --level alone is enough for a
  // refusal. The message has to name the option that is missing.
  for (const char* option : {"--vehicle", "--course"}) {
    const char* argv[] = {"stuntrider", option, "Car1"};
    app::RunOptions o;
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::parseCommandLine(3, const_cast<char**>(argv), o), 2) << option;
    EXPECT_NE(testing::internal::GetCapturedStderr().find("--level"), std::string::npos);
  }
  const char* good[] = {"stuntrider", "--level", "3", "--vehicle", "Bike2", "--course", "demo"};
  app::RunOptions o;
  EXPECT_FALSE(app::parseCommandLine(7, const_cast<char**>(good), o));
  EXPECT_EQ(o.level, 3);
  EXPECT_EQ(o.vehicle, "Bike2");
  EXPECT_EQ(o.course, "demo");
}

}  // namespace
