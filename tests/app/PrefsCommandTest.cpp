#include "app/PrefsCommand.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/RunOptions.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempSettingsStore.h"

namespace {

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

class Prefs : public ::testing::Test {
 protected:
  testing_support::TempSettingsStore temp;  // only for its folder; closed before the commands run
  std::string dir = temp.directory() + "/data";

  // Runs `stuntrider --data-dir DIR prefs <words>` the way main does.
  Outcome run(std::vector<std::string> words) {
    words.insert(words.begin(), {"stuntrider", "--data-dir", dir, "prefs"});
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    app::RunOptions options;
    testing::internal::CaptureStdout();  // where CLI11 prints its own messages
    testing::internal::CaptureStderr();
    Outcome o{0, {}, {}};
    if (auto stop = app::parseCommandLine(int(argv.size()), argv.data(), options)) {
      o.code = *stop;
    } else if (!options.prefs) {
      o.code = -1;
    } else {
      std::ostringstream out, err;
      o.code = app::runPrefs(*options.prefs, options.dataDir, out, err);
      o.out = out.str();
      o.err = err.str();
    }
    o.out += testing::internal::GetCapturedStdout();
    o.err += testing::internal::GetCapturedStderr();
    return o;
  }
};

TEST_F(Prefs, ASessionOfCommandsOnOneDataDirectory) {
  struct Step {
    std::vector<std::string> words;
    int code;
    std::string out;
  } steps[] = {
      {{"list"}, 0, ""},
      {{"get", "Totalcash"}, 1, ""},
      {{"set", "Totalcash", "int", "500"}, 0, ""},
      {{"set", "myName", "string", "Ann Lee"}, 0, ""},
      {{"set", "Debt", "int", "-25"}, 0, ""},
      {{"set", "Dash", "string", "--", "-x-"}, 0, ""},  // a text that starts like an option
      {{"set", "Empty", "string", ""}, 0, ""},
      {{"get", "Totalcash"}, 0, "500\n"},
      {{"get", "myName"}, 0, "Ann Lee\n"},
      {{"get", "Dash"}, 0, "-x-\n"},
      {{"delete", "Dash"}, 0, ""},
      {{"list"}, 0, "Debt\tint\t-25\nEmpty\tstring\t\nTotalcash\tint\t500\nmyName\tstring\tAnn Lee\n"},
      {{"set", "Totalcash", "string", "500"}, 0, ""},  // the other type replaces the value
      {{"list"}, 0, "Debt\tint\t-25\nEmpty\tstring\t\nTotalcash\tstring\t500\nmyName\tstring\tAnn Lee\n"},
      {{"delete", "Debt"}, 0, ""},
      {{"delete", "Debt"}, 1, ""},
      {{"reset"}, 2, ""},  // asks for --yes and deletes nothing
      {{"get", "myName"}, 0, "Ann Lee\n"},
      {{"reset", "--yes"}, 0, ""},
      {{"list"}, 0, ""},
  };
  for (const Step& step : steps) {
    std::string line;
    for (const auto& w : step.words) line += w + " ";
    const Outcome o = run(step.words);
    EXPECT_EQ(o.code, step.code) << line << "\n" << o.err;
    EXPECT_EQ(o.out, step.out) << line;
    if (step.code != 0) {
      EXPECT_FALSE(o.err.empty()) << line << ": a failure says why";
    }
  }
}

TEST_F(Prefs, TheGameReadsWhatPrefsWroteAndTheOtherWayRound) {
  ASSERT_EQ(run({"set", "Levelsunlocked", "int", "7"}).code, 0);
  {
    engine::SettingsStore game(dir);
    EXPECT_EQ(game.getInt("Levelsunlocked"), 7);
    game.setString("Vehiclesunlocked", "11");
  }
  EXPECT_EQ(run({"get", "Vehiclesunlocked"}).out, "11\n");
}

TEST_F(Prefs, MistakesAreNamedAndChangeNothing) {
  struct Case {
    std::vector<std::string> words;
    std::string named;  // what the message mentions
  } cases[] = {
      {{"set", "Totalcash", "int", "lots"}, "\"lots\" is not a 32-bit integer"},
      {{"set", "Totalcash", "int", "2147483648"}, "\"2147483648\" is not a 32-bit integer"},
      {{"set", "Totalcash", "int", "12 "}, "is not a 32-bit integer"},
      {{"set", "Totalcash", "float", "1.5"}, "float"},
      {{"set", "Totalcash", "int"}, "VALUE"},
      {{"get"}, "KEY"},
      {{"frobnicate"}, "frobnicate"},
      {{}, "list, get, set, delete or reset"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const auto& w : c.words) line += w + " ";
    const Outcome o = run(c.words);
    EXPECT_EQ(o.code, 2) << line;
    EXPECT_NE((o.err + o.out).find(c.named), std::string::npos) << line << ":\n" << o.err << o.out;
  }
  EXPECT_FALSE(std::filesystem::exists(dir)) << "nothing was written";
}

TEST_F(Prefs, ListingKeepsEachSettingOnOneLineAndGetPrintsTheValueAsItIs) {
  ASSERT_EQ(run({"set", "note", "string", "two\tparts\nand a line"}).code, 0);
  EXPECT_EQ(run({"list"}).out, "note\tstring\ttwo\\tparts\\nand a line\n");
  EXPECT_EQ(run({"get", "note"}).out, "two\tparts\nand a line\n");
}

TEST_F(Prefs, AStoreThatCannotBeWrittenFailsTheCommandInOneLine) {
  std::ofstream(temp.directory() + "/file") << "in the way";
  dir = temp.directory() + "/file/data";
  testing_support::LogCapture log;
  const Outcome o = run({"set", "Totalcash", "int", "5"});
  EXPECT_EQ(o.code, 1);
  EXPECT_NE(o.err.find("could not be saved"), std::string::npos) << o.err;
  // It used to be three lines: the store's report, the command's, and the store's again at exit.
  EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
  EXPECT_TRUE(log.lines().empty()) << log.all();
}

// Runs `body` in a child process that is ended after 20 s (a hang fails instead of waiting);
// gives the child's exit code, or minus its signal.
int inBoundedChild(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    alarm(20);
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// A store that cannot be read used to list as empty with exit code 0; a command that only
// reads used to set another program's file aside; a FIFO as the file hung every command.
TEST_F(Prefs, AStoreThatCannotBeReadFailsTheCommandAndReadingMovesNothing) {
  std::filesystem::create_directories(dir);
  const std::string db = dir + "/settings.db";
  std::ofstream(db) << std::string(5000, 'x');  // not a database
  testing_support::LogCapture log;
  Outcome listed = run({"list"});
  EXPECT_EQ(listed.code, 1);
  EXPECT_EQ(listed.out, "");
  EXPECT_NE(listed.err.find("prefs: cannot read " + db + " (it is damaged"), std::string::npos) << listed.err;
  EXPECT_EQ(run({"get", "Totalcash"}).code, 1);
  EXPECT_TRUE(std::filesystem::exists(db)) << "only a command that writes sets a file aside";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);

  std::filesystem::remove(db);
  ASSERT_EQ(mkfifo(db.c_str(), 0600), 0);
  for (std::vector<std::string> words : std::vector<std::vector<std::string>>{{"list"}, {"get", "a"}, {"set", "a", "int", "1"}}) {
    const int code = inBoundedChild([&] {
      const Outcome o = run(words);
      return o.code == 1 && o.err.find("it is a FIFO, not a file") != std::string::npos ? 0 : 10;
    });
    EXPECT_EQ(code, 0) << words[0];
  }
}

// Past the file-size limit the process used to be killed by the signal.
TEST_F(Prefs, AWritePastTheFileSizeLimitIsAFailedWriteNotAKilledProcess) {
  const int code = inBoundedChild([&] {
    const rlimit tiny{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &tiny);
    testing_support::LogCapture quiet;
    const Outcome o = run({"set", "big", "string", std::string(100000, 'b')});
    return o.code == 1 && o.err.find("could not be saved") != std::string::npos ? 0 : 10;
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
