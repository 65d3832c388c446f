#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/PrefsRequest.h"

namespace app {

// How this run of the game was asked to go, from the command line.
struct RunOptions {
  bool headless = false;
  std::string render;        // "window", "offscreen" or "none"; empty: a window when there is a display
  std::string script;        // a script to play, or empty
  std::string events;        // where the event log goes ("-" for standard output), or empty
  std::string dataDir;       // empty: the user's data directory
  std::optional<std::uint64_t> seed;
  std::string clock;         // the device clock at start (ISO-8601), or empty
  double seconds = 0;        // stop after this much game time (0: no limit)
  float frameTime = 1.f / 60.f;  // headless frame time
  std::vector<std::string> ads;  // settings of the test ad network ("rewarded fill 0"), in order
  std::string feedBase;      // take the feeds from under this address (http, https or file), or empty
  std::optional<PrefsRequest> prefs;  // `prefs ...`: work on the stored settings instead of playing
  std::optional<std::string> feedCheck;  // `feedcheck FILE|URL`: check a feed instead of playing
  // --level N [--vehicle NAME] [--course NAME]: straight into level N (checked by the game).
  std::optional<int> level;
  std::string vehicle;  // empty: the showroom's current vehicle
  std::string course;   // empty: the level's own course
  bool bot = false;     // --bot: the bot rider rides the level
  std::string record;   // --record FILE: the run's controls are recorded there
  std::string replay;   // --replay FILE: a recorded run is played back
};

// A feed base as given on the command line: an http, https or file address, its
// trailing "/" dropped; nothing when it is not such an address.
std::optional<std::string> feedBaseFrom(std::string text);

// Reads the command line. On --help, or on a mistake, returns the exit code to stop
// with (0 after help, 2 after a mistake, having printed what was wrong).
std::optional<int> parseCommandLine(int argc, char** argv, RunOptions& options);

}  // namespace app
