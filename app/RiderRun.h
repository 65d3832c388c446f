#pragma once

#include <optional>

#include "app/RunOptions.h"

namespace engine {
class Engine;
class ScriptRunner;
}  // namespace engine

namespace app {

// The bot rider, recordings and replays of a run (--bot, --record FILE, --replay FILE).
class RiderRun {
 public:
  // Reads and checks a replay and sets what it plays (level, vehicle, seed, frame time,
  // headless) into the options; sets up the level's rider. An exit code (2) when the
  // replay cannot be read or no longer fits the content, having said why.
  static std::optional<int> prepare(RunOptions& o);

  // Prints the run's summary when the level ends and, for a bot's run, a recording or a
  // replay, ends the run there (a replay that ended otherwise than recorded: exit code 1).
  RiderRun(engine::Engine& engine, const RunOptions& o);
  ~RiderRun();
  RiderRun(const RiderRun&) = delete;
  RiderRun& operator=(const RiderRun&) = delete;

  // The script lines `bot on` and `bot off`.
  static void addBotCommand(engine::ScriptRunner& runner);

 private:
  engine::Engine& engine_;
  int listener_ = 0;
};

}  // namespace app
