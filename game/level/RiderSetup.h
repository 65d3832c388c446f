#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/level/ReplayFile.h"

namespace game {

// How the next level run's vehicle is ridden: by the player, by the bot rider, or from a
// recorded run; and where the run is recorded. Set before the level scene loads (the
// command line's --bot, --record and --replay), read when it is built; lives for the run.
struct RiderSetup {
  static inline bool bot = false;
  static inline std::string recordTo;               // empty: not recorded
  static inline std::optional<ReplayFile> replay;   // the run played back
  // What a recording must know of the run to be played back the same way.
  static inline std::uint64_t seed = 0;
  static inline float frameTime = 0.02f;
};

}  // namespace game
