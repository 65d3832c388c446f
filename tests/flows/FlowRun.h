#pragma once

#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace flows {

// One line of a run's event log, and where it stands in the log.
struct Step {
  std::size_t index = 0;
  const nlohmann::json* line = nullptr;  // null: not found

  explicit operator bool() const { return line != nullptr; }
  double t() const { return line ? (*line)["t"].get<double>() : 0.0; }
  // A field of the line ("" or 0 when it has none).
  std::string text(std::string_view field) const;
  long long number(std::string_view field) const;
};

using Fields = std::initializer_list<std::pair<std::string_view, nlohmann::json>>;

// The event log of a run, read back, with a helper to find events in order: each search
// starts after the step it is given, so a chain of them checks the story of a game.
class EventTrail {
 public:
  explicit EventTrail(std::vector<nlohmann::json> lines) : lines_(std::move(lines)) {}

  // The first event named `ev` with these fields (equal as JSON values) after `after`
  // (from the start when `after` is empty); an empty step when there is none.
  Step find(std::string_view ev, Fields fields = {}, Step after = {}) const;
  // The same, and a test failure naming what was looked for and listing the events after
  // `after` when it is not there.
  Step expect(std::string_view ev, Fields fields = {}, Step after = {}) const;
  // How many events named `ev` have these fields.
  int count(std::string_view ev, Fields fields = {}) const;

  const std::vector<nlohmann::json>& lines() const { return lines_; }

 private:
  std::size_t startAfter(Step after) const { return after ? after.index + 1 : 0; }
  std::vector<nlohmann::json> lines_;
};

// A fresh, empty folder for runs' data, removed with everything in it when it goes. Give
// one to two runs to launch the game again on what the first left.
struct DataDir {
  DataDir();
  ~DataDir();
  DataDir(const DataDir&) = delete;
  DataDir& operator=(const DataDir&) = delete;
  std::string path;
};

// Stores a value in a data folder before a run, as `stuntrider prefs set KEY TYPE VALUE`
// does (a player who has played before); false when that failed.
bool storeBefore(const std::string& dataDir, const std::string& key, const std::string& type,
                 const std::string& value);

// How to start the game for a flow: the data directory is a fresh one unless given.
struct RunSettings {
  std::string clock = "2026-03-02T10:00:00";  // the device clock at start
  std::string dataDir{};
  // Where the remote feeds come from (--feed-base); empty: a folder without feeds, so a
  // flow never goes out to the network and runs on the start values.
  std::string feedBase{};
  std::vector<std::string> extraArgs{};  // more of the command line
};

// Plays `script` (a file in tests/flows/) with the real `stuntrider` executable, headless,
// and keeps what it wrote: its exit code, its output and its event log.
struct FlowRun {
  int exitCode = -1;
  std::string output;  // standard output and error, for failure messages
  EventTrail trail{{}};

  static FlowRun play(const std::string& script, const RunSettings& settings = {});
};

}  // namespace flows
