/*
 * Picks one job for the process from the parsed command line: stop with a code, check a feed, work
 * on stored settings, or play. The first that applies wins, in that order.
 */
#include <iostream>

#include "app/FeedCheckCommand.h"
#include "app/GameRun.h"
#include "app/PrefsCommand.h"
#include "app/RunOptions.h"
#include "engine/device/Device.h"

int main(int argc, char** argv) {
  app::RunOptions options;
  if (auto stop = app::parseCommandLine(argc, argv, options)) return *stop;
  if (options.feedCheck) return app::runFeedCheck(*options.feedCheck, std::cout, std::cerr);
  if (options.prefs) {
    const std::string dir = options.dataDir.empty() ? engine::Device::defaultDataDirectory() : options.dataDir;
    return app::runPrefs(*options.prefs, dir, std::cout, std::cerr);
  }
  return app::runGame(options);
}
