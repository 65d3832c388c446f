/*
 * Runs short command scripts through a ScriptRunner in a test engine and checks what they leave
 * behind in the scene, input, device, events and exit code. The fixture builds a Menu scene whose
 * buttons are bound to recording operations, then adds the runner as an engine module. Text goes
 * through Script::parse and then the runner's load, where mistakes in commands and numbers show
 * up; what depends on the scene or the clock fails later, while frames are stepped. Time moves
 * only when a test steps frames, so a check sees the state at a chosen moment of the script.
 */
#include "engine/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/input/Pressable.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "engine/core/EventNames.h"

namespace {

using engine::Key;
using engine::Pressable;
using engine::SceneObject;
using engine::ScriptRunner;

// A page with operations that buttons are bound to.
class Levels : public engine::Component {
 public:
  // Holds the calls in the order they arrive, with the argument in the text, so one comparison
  // checks order, count and values.
  std::vector<std::string> calls;
  void ShowUpgradepage() { calls.push_back("ShowUpgradepage"); }
  void PlayGameLvl(int level) { calls.push_back("PlayGameLvl " + std::to_string(level)); }
  // std::to_string prints six decimals, so the first three characters give "1.0" for 1 and "0.0"
  // for 0.
  void BikeAccelForward(float v) { calls.push_back("BikeAccelForward " + std::to_string(v).substr(0, 3)); }
};

// Takes the R press in its physics step, as the level controller does.
class TakesR : public engine::Component {
 public:
  // Rises by one for each step that gets the press, so a press handed out to two steps would show
  // as 2.
  int taken = 0;
  void onPhysicsStep() override { taken += engine::input().takeKeyPress(Key::R) ? 1 : 0; }
};

// Its members are public because the arrange lambdas of FailureCase reach them from outside the
// class.
class Runner : public testing_support::EngineFixture {
 public:
  // These pointers own nothing: the scene objects made in SetUp hold the components, and the
  // pointers are null until the scene is built.
  Levels* page = nullptr;
  Pressable* upgrade = nullptr;
  Pressable* level1 = nullptr;
  Pressable* level3 = nullptr;
  Pressable* pedal = nullptr;
  TakesR* takesR = nullptr;
  ScriptRunner* runner = nullptr;
  testing_support::LogCapture quiet;  // the failures under test are reported

  void SetUp() override {
    loadScene("Menu", 1, [this] {
      auto& root = SceneObject::create("Menu");
      page = &root.add<Levels>();
      takesR = &root.add<TakesR>();
      auto button = [&](const char* name) -> Pressable& { return SceneObject::create(name, &root).add<Pressable>(); };
      upgrade = &button("UpgradeBtn");
      // The class and method named here are the words a script uses: this button answers to "press
      // Levels.ShowUpgradepage".
      upgrade->onClick(STUNT_OPERATION(page, Levels, ShowUpgradepage));
      level1 = &button("Level1");
      // Two buttons share PlayGameLvl and differ only in the bound argument, so a script has to
      // give the number to pick one.
      level1->onClick(STUNT_OPERATION(page, Levels, PlayGameLvl), 1);
      level3 = &button("Level3");
      level3->onClick(STUNT_OPERATION(page, Levels, PlayGameLvl), 3);
      pedal = &button("Throttle");
      // A hold is matched by the pointer-down value, here 1; letting go runs the pointer-up
      // binding, which records 0.
      pedal->onPointerDown(STUNT_OPERATION(page, Levels, BikeAccelForward), 1.f);
      pedal->onPointerUp(STUNT_OPERATION(page, Levels, BikeAccelForward), 0.f);
    });
    runner = &engine.addModule<ScriptRunner>(engine);
  }

  // Loads the script; the test fails on a load error.
  void play(const std::string& text) {
    // ASSERT_TRUE leaves only this helper. After a load error the calling test is marked as failed
    // but still runs its remaining lines.
    auto script = engine::Script::parse(text, "test.txt");
    ASSERT_TRUE(script) << script.error();
    auto loaded = runner->load(std::move(script.value()));
    ASSERT_TRUE(loaded) << loaded.error();
  }
  // Gives the message of a refused load, or an empty string when the script is accepted. The text
  // must split into words without error, since the parse result is unwrapped unchecked.
  std::string loadError(const std::string& text) {
    auto loaded = runner->load(engine::Script::parse(text, "test.txt").value());
    return loaded ? std::string() : loaded.error();
  }
  // The frame limit keeps a script that does not end from hanging the test. Reaching it is silent,
  // so callers check afterwards that the run finished or failed.
  void runUntilQuit(int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !engine.quitRequested(); ++i) engine.frame(kFrame);
  }
};

TEST_F(Runner, PressCallsTheBoundOperationWithItsArgument) {
  // Level 3 is pressed before level 1, the reverse of the order in which the buttons were made, so
  // the result shows script order and selection by argument.
  play("press Levels.ShowUpgradepage\npress Levels.PlayGameLvl 3\npress Levels.PlayGameLvl 1");
  runUntilQuit();
  EXPECT_EQ(page->calls, (std::vector<std::string>{"ShowUpgradepage", "PlayGameLvl 3", "PlayGameLvl 1"}));
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_EQ(engine.exitCode(), 0);
  EXPECT_TRUE(runner->finished());
}

struct FailureCase {
  const char* what;
  // Runs after the scene is built and before the script is loaded; it does nothing where the line
  // fails on the untouched scene.
  std::function<void(Runner&)> arrange;
  std::string line;
  std::string expected;
};

// GoogleTest finds this by argument type and prints the case's short name instead of the raw bytes
// of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }

class RunnerFailures : public Runner, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RunnerFailures, FailTheRunNamingLineAndReason) {
  const FailureCase& c = GetParam();
  c.arrange(*this);
  // The wait makes the tested line number 2 and lets half a second pass before it, so the failure
  // happens during the run and not in load. The final press would leave a call behind if the
  // script went on.
  play("wait 0.5\n" + c.line + "\npress Levels.ShowUpgradepage");
  runUntilQuit();
  EXPECT_TRUE(runner->failed());
  EXPECT_EQ(engine.exitCode(), ScriptRunner::kFailedExitCode);
  // For the unbound case this is: test.txt:2: no button is bound to Menupage.ShowSettings (in
  // "press Menupage.ShowSettings").
  EXPECT_EQ(runner->failure(), "test.txt:2: " + c.expected + " (in \"" + c.line + "\")");
  const auto errors = eventsNamed(engine::ev::ScriptError);
  // Stops here unless there is exactly one event, because the next lines index into the list.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].integer("line"), 2);
  // The event carries the bare reason, with the line number in its own field, while failure()
  // joins them into one text.
  EXPECT_EQ(errors[0].text("text"), c.expected);
  EXPECT_TRUE(page->calls.empty()) << "nothing after the failing line runs";
}

// The argument mismatches also list the values that would have matched. For the hold that is 1
// alone: the 0 bound to pointer-up is not something a script can ask for. The case names become
// test names, so they keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ButtonsAFingerCouldNotPress, RunnerFailures,
    ::testing::Values(
        FailureCase{"hidden", [](Runner& r) { r.upgrade->object().hide(); }, "press Levels.ShowUpgradepage",
                    "the button \"UpgradeBtn\" bound to Levels.ShowUpgradepage is hidden"},
        FailureCase{"not_interactable", [](Runner& r) { r.upgrade->setInteractable(false); },
                    "press Levels.ShowUpgradepage",
                    "the button \"UpgradeBtn\" bound to Levels.ShowUpgradepage is not interactable"},
        FailureCase{"unbound", [](Runner&) {}, "press Menupage.ShowSettings",
                    "no button is bound to Menupage.ShowSettings"},
        FailureCase{"other_argument", [](Runner&) {}, "press Levels.PlayGameLvl 16",
                    "no button is bound to Levels.PlayGameLvl 16 (buttons of Levels.PlayGameLvl take: 1, 3)"},
        FailureCase{"other_hold_value", [](Runner&) {}, "hold Levels.BikeAccelForward 0.5 for 1",
                    "no button is bound to Levels.BikeAccelForward 0.5 (buttons of Levels.BikeAccelForward take: 1)"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.what); });

TEST_F(Runner, MistakesAreFoundBeforeAnythingRuns) {
  // The good first line does not hide the bad second one, and no frame is stepped: load by itself
  // reports the mistake.
  EXPECT_EQ(loadError("wait 1\nwait soon"),
            "test.txt:2: expected a number of seconds from 0 to 86400 instead of \"soon\" (in \"wait soon\")");
  // rfind with position 0 tests for a prefix, so the commands listed after "hold" can change
  // without breaking this check.
  EXPECT_EQ(loadError("jump 3").rfind("test.txt:1: unknown command \"jump\" (known: axis, clock, drag, hold,", 0), 0u);
  EXPECT_EQ(loadError("key Q"), "test.txt:1: unknown key \"Q\" (in \"key Q\")");
  // The word "for" is missing, which gives the usage line and not a complaint about a number.
  EXPECT_EQ(loadError("hold Levels.BikeAccelForward 1 4"),
            "test.txt:1: usage: hold Class.Operation VALUE for SECONDS (in \"hold Levels.BikeAccelForward 1 4\")");
  EXPECT_EQ(loadError("drag 1 2 3 4 in 1"),
            "test.txt:1: usage: drag X Y to X Y in SECONDS (in \"drag 1 2 3 4 in 1\")");
  EXPECT_EQ(loadError("clock tomorrow"),
            "test.txt:1: not a clock move (+26h, -3d, 90m, 45s) of at most 100 years or a date from 1900 to 2200: "
            "\"tomorrow\" (in \"clock tomorrow\")");
}

// Every number of a script is finite and in range, or the line is a mistake: "wait inf" and
// its kin never ended, "nan" read as 0, and a date or move past what the clock's time type
// holds overflowed.
TEST_F(Runner, NumbersThatAreNotFiniteOrOutOfRangeAreMistakesOfTheirLine) {
  // The three messages stand for three ranges: seconds for waits and durations, plain values for
  // axes, positions and holds, and clock moves or dates.
  const std::string seconds = "expected a number of seconds from 0 to 86400 instead of ";
  const std::string value = "expected a number from -1000000 to 1000000 instead of ";
  // The limit of 100 years is 36525 days (100 times 365.25): +36525d is accepted below and +36526d
  // is refused.
  const std::string clock = "not a clock move (+26h, -3d, 90m, 45s) of at most 100 years or a date from 1900 to 2200: ";
  struct Row {
    const char* line;
    std::string problem;
  } rows[] = {
      {"wait inf", seconds + "\"inf\""},
      {"wait 1e309", seconds + "\"1e309\""},  // beyond a double: strtod made it infinite
      {"wait nan", seconds + "\"nan\""},
      {"wait -1", seconds + "\"-1\""},
      {"wait 0x10", seconds + "\"0x10\""},
      {"axis Horizontal nan", value + "\"nan\""},
      {"axis Horizontal 1 for inf", seconds + "\"inf\""},
      {"drag 1 2 to 3 4 in inf", seconds + "\"inf\""},
      {"drag 1 2 to 1e309 4 in 1", value + "\"1e309\""},
      {"touch nan 5", value + "\"nan\""},
      {"hold Levels.BikeAccelForward 1 for 1e309", seconds + "\"1e309\""},
      {"clock 9999-12-31", clock + "\"9999-12-31\""},  // a release build wrapped it to 1816
      {"clock 1899-12-31T23:59:59Z", clock + "\"1899-12-31T23:59:59Z\""},
      {"clock 2026-02-31", clock + "\"2026-02-31\""},  // was rolled over to March
      {"clock 2026-01-01T23:59:60", clock + "\"2026-01-01T23:59:60\""},
      {"clock 2026-01-01T10:00:00+99:99", clock + "\"2026-01-01T10:00:00+99:99\""},
      {"clock +36526d", clock + "\"+36526d\""},
      {"clock +99999999999999999d", clock + "\"+99999999999999999d\""},  // overflowed when multiplied
  };
  // Each row is a script of its own, so the reported line number is 1 throughout.
  for (const Row& row : rows) {
    EXPECT_EQ(loadError(row.line), "test.txt:1: " + row.problem + " (in \"" + row.line + "\")");
  }
  // The edges themselves are fine.
  EXPECT_EQ(loadError("wait 0\nwait 86400\naxis Horizontal -1\nclock +36525d\nclock 2200-12-31T23:59:59Z\n"
                      "clock 1900-01-01T00:00:00Z\nclock 2024-02-29\ntouch +5 -7.5"),
            "");
}

TEST_F(Runner, AClockMoveThatWouldLeaveTheClocksYearsFailsTheRun) {
  // 36500 days is a legal move on its own, so load accepts it. Only at run time, from 2199, does
  // it turn out to end near 2299, past the last allowed year.
  play("clock 2199-06-01T00:00:00Z\nclock +36500d\npress Levels.ShowUpgradepage");
  runUntilQuit(100);
  EXPECT_TRUE(runner->failed());
  EXPECT_EQ(runner->failure(), "test.txt:2: the clock would leave the years 1900 to 2200 (in \"clock +36500d\")");
  // The refused move must leave the device clock at a time the engine can still represent.
  EXPECT_TRUE(engine::clockYearsHold(std::chrono::floor<std::chrono::seconds>(engine.device().now())));
}

// A script with no commands used to leave the run going for ever: the run ends with it.
TEST_F(Runner, AScriptWithNoCommandsEndsTheRun) {
  play("# only a comment\n\n   # and another\n");
  runUntilQuit(10);
  EXPECT_TRUE(runner->finished());
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_EQ(engine.exitCode(), 0);
  // Quit is already requested by the first script, so runUntilQuit would step no frame here;
  // runFrames steps one regardless.
  play("");
  runFrames(1);
  EXPECT_TRUE(runner->finished());
}

// A failing line is quoted short and with its control bytes escaped, so an error message
// cannot flood or drive the terminal.
TEST_F(Runner, AnErrorQuotesTheLineShortAndEscaped) {
  // The line holds an escape byte and 200 filler characters, enough to need both the escaping and
  // the cut.
  const std::string evil = "key \x1b[2J" + std::string(200, 'x');
  const std::string error = loadError(evil);
  EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
  EXPECT_NE(error.find("\\x1b[2J"), std::string::npos) << error;
  EXPECT_LT(error.size(), 500u) << error;
  // The cut shows as three dots just before the closing quote and bracket.
  EXPECT_NE(error.find("xxx...\")"), std::string::npos) << error;
}

TEST_F(Runner, HoldPressesNowAndReleasesAfterItsTime) {
  // hold does not block: the wait starts in the same frame, so the press comes at 1 s and the
  // release at 2 s. The last wait keeps the script running to 4 s, well past the release.
  play("hold Levels.BikeAccelForward 1 for 2\nwait 1\npress Levels.ShowUpgradepage\nwait 3");
  runFrames(1);
  EXPECT_EQ(page->calls, std::vector<std::string>{"BikeAccelForward 1.0"});
  // About 1.9 s in, the press at 1 s has happened and the release at 2 s has not; the next 0.2 s
  // cross it.
  runSeconds(1.9);
  EXPECT_EQ(page->calls, (std::vector<std::string>{"BikeAccelForward 1.0", "ShowUpgradepage"}));
  runSeconds(0.2);
  EXPECT_EQ(page->calls.back(), "BikeAccelForward 0.0");
}

TEST_F(Runner, WaitLetsRealTimePass) {
  play("wait 2.5\npress Levels.ShowUpgradepage");
  runSeconds(2.49);
  EXPECT_TRUE(page->calls.empty());
  // 2.49 s plus 0.05 s makes 2.54 s, just past the end of the wait.
  runSeconds(0.05);
  EXPECT_EQ(page->calls.size(), 1u);
}

TEST_F(Runner, AKeyPressIsTakenOnceHoweverManyStepsRun) {
  play("key R\nwait 1\nkey down LeftShift\nwait 1\nkey up LeftShift");
  engine.time().setTimeScale(0.f);  // no steps in the frame of the press
  // With no physics step in this frame nobody takes the press, so it has to stay available for the
  // steps of the next frame.
  engine.frame(kFrame);
  EXPECT_TRUE(engine.input().keyDown(Key::R));
  engine.time().setTimeScale(1.f);
  engine.frame(0.1f);  // five steps in one frame
  EXPECT_EQ(takesR->taken, 1);
  EXPECT_FALSE(engine.input().key(Key::R)) << "a tapped key is up again the next frame";
  // This passes the end of the first wait, so LeftShift is down; the 1.1 s after it pass the
  // second wait, and the key comes up.
  runSeconds(1.0);
  EXPECT_TRUE(engine.input().key(Key::LeftShift));
  runSeconds(1.1);
  EXPECT_FALSE(engine.input().key(Key::LeftShift));
  EXPECT_EQ(takesR->taken, 1);
}

TEST_F(Runner, AxesTouchesDragsClockAndNetwork) {
  const auto before = engine.device().now();
  // The first four commands do not wait for one another, so one frame is enough for their effects
  // to show. The final wait keeps the script alive while the axis and the drag run out.
  play("clock +26h\nnetwork off\naxis Horizontal 0.5 for 1\ndrag 100 100 to 300 100 in 1\nwait 2");
  runFrames(1);
  // 26 hours are 93600 s; the 5 s of tolerance cover the time that passes between the two
  // readings.
  EXPECT_NEAR(std::chrono::duration<double>(engine.device().now() - before).count(), 26 * 3600.0, 5.0);
  EXPECT_FALSE(engine.device().networkReachable());
  EXPECT_FLOAT_EQ(engine.input().axis("Horizontal"), 0.5f);
  ASSERT_NE(engine.input().touch(0), nullptr);
  runSeconds(0.5);
  // Halfway through a drag from 100 to 300 in one second x is 200. At 200 units per second the
  // tolerance of 5 allows 0.025 s of timing difference.
  EXPECT_NEAR(engine.input().touch(0)->position.x, 200.f, 5.f);
  // Now 1.1 s in, both one-second actions are over: the axis is back at 0 and the touch is lifted.
  runSeconds(0.6);
  EXPECT_FLOAT_EQ(engine.input().axis("Horizontal"), 0.f);
  EXPECT_EQ(engine.input().touch(0), nullptr);
}

}  // namespace
