#pragma once

#include "app/RunOptions.h"

namespace app {

// Builds the engine and the game from the options and runs it to the end; returns the
// process's exit code.
int runGame(const RunOptions& options);

}  // namespace app
