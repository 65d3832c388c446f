/*
 * Runs the game as a child process on a flow script and turns what it leaves behind into data a
 * test can question. FlowRun::play builds the command line, waits for the exit, then reads the
 * output and the event log back before its temporary folder is removed. The log becomes an
 * EventTrail, whose searches return Steps that point into its lines and can be passed on as the
 * start of the next search.
 */
#include "tests/flows/FlowRun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the game
// inherits the test's environment.
extern char** environ;

namespace flows {
namespace {

// Fields not asked for are ignored, and a missing one is a mismatch. Values compare as JSON, so
// the number 1 does not match the string "1".
bool matches(const nlohmann::json& line, std::string_view ev, Fields fields) {
  if (!line.contains("ev") || line["ev"] != ev) return false;
  for (const auto& [name, value] : fields) {
    const std::string key(name);
    if (!line.contains(key) || line[key] != value) return false;
  }
  return true;
}

std::string describe(std::string_view ev, Fields fields) {
  nlohmann::json wanted{{"ev", ev}};
  for (const auto& [name, value] : fields) wanted[std::string(name)] = value;
  return wanted.dump();
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::string Step::text(std::string_view field) const {
  if (!line) return {};
  const auto it = line->find(std::string(field));
  return it != line->end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A fractional value loses its fraction: 6.54 comes back as 6.
long long Step::number(std::string_view field) const {
  if (!line) return 0;
  const auto it = line->find(std::string(field));
  return it != line->end() && it->is_number() ? it->get<long long>() : 0;
}

// The step points into lines_, so it is valid only while this trail keeps them. The search begins
// one past the given step: after index 4 it starts at 5, so an event never follows itself.
Step EventTrail::find(std::string_view ev, Fields fields, Step after) const {
  for (std::size_t i = startAfter(after); i < lines_.size(); ++i)
    if (matches(lines_[i], ev, fields)) return {i, &lines_[i]};
  return {};
}

Step EventTrail::expect(std::string_view ev, Fields fields, Step after) const {
  const Step found = find(ev, fields, after);
  if (!found) {
    std::string seen;
    for (std::size_t i = startAfter(after); i < lines_.size(); ++i) seen += "  " + lines_[i].dump() + "\n";
    // The failure is not fatal: the test goes on with an empty step, and a later search given that
    // step starts from the top of the log. The index counts from 0, hence the 1 added for the
    // reader.
    ADD_FAILURE() << "no event " << describe(ev, fields)
                  << (after ? " after line " + std::to_string(after.index + 1) : std::string()) << "; the log from there:\n"
                  << seen;
  }
  return found;
}

int EventTrail::count(std::string_view ev, Fields fields) const {
  int n = 0;
  for (const auto& line : lines_) n += matches(line, ev, fields);
  return n;
}

DataDir::DataDir() : path(::testing::TempDir() + "flow-XXXXXX") {
  // mkdtemp writes the unique name over the six X's in place, so path holds the real folder
  // afterwards.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a folder under " + ::testing::TempDir());
}

DataDir::~DataDir() {
  std::error_code ec;
  // The error code overload keeps a failed removal from throwing out of a destructor, which would
  // end the test program.
  std::filesystem::remove_all(path, ec);
}

namespace {

// Starts the game's executable directly, without a shell, with what it prints going to
// `output`, and waits for it; the exit code, or -1 when it could not be started.
int runExecutable(std::vector<std::string> args, const std::string& output) {
  std::vector<char*> argv;
  // The pointers lead into the strings of args, which must stay unchanged until the spawn; the
  // list has to end in a null.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the open above: standard error copies whatever standard output is at that moment,
  // so both end up in the one file.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // A game killed by a signal gives 128 plus its number, as shells do: signal 11 becomes 139.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

bool storeBefore(const std::string& dataDir, const std::string& key, const std::string& type,
                 const std::string& value) {
  // Holds the command's output apart from the data folder being prepared, and goes on return.
  const DataDir own;
  return runExecutable({STUNT_EXECUTABLE, "--data-dir", dataDir, "prefs", "set", key, type, value},
                       own.path + "/output.txt") == 0;
}

FlowRun FlowRun::play(const std::string& script, const RunSettings& settings) {
  FlowRun run;
  // Removed when play returns, so everything the test needs is read into run first.
  const DataDir own;  // the run's log and output, and its settings unless a folder is given
  const std::string dataDir = settings.dataDir.empty() ? own.path : settings.dataDir;
  const std::string events = own.path + "/events.jsonl";
  const std::string output = own.path + "/output.txt";
  std::vector<std::string> args{STUNT_EXECUTABLE, "--headless",           "--script",
                                std::string(STUNT_FLOWS_DIR) + "/" + script, "--events", events,
                                "--data-dir",     dataDir,                "--clock",
                                settings.clock,   "--feed-base",
                                settings.feedBase.empty() ? "file://" + own.path + "/no-feeds" : settings.feedBase};
  args.insert(args.end(), settings.extraArgs.begin(), settings.extraArgs.end());
  run.exitCode = runExecutable(std::move(args), output);
  if (run.exitCode < 0) {
    run.output = std::string("cannot start ") + STUNT_EXECUTABLE;
    return run;
  }
  run.output = readFile(output);
  std::vector<nlohmann::json> lines;
  std::ifstream in(events);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    // A bad line, such as one cut short by a crash, fails the test but is left out, so the events
    // around it can still be searched.
    try {
      lines.push_back(nlohmann::json::parse(line));
    } catch (const nlohmann::json::parse_error& e) {
      ADD_FAILURE() << "the event log holds a line that is not JSON: " << line << " (" << e.what() << ")";
    }
  }
  run.trail = EventTrail(std::move(lines));
  return run;
}

}  // namespace flows
