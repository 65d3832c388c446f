/*
 * Logs the absent service before throwing, so the reason is on record even if a caller swallows
 * the exception.
 */
#include "engine/core/Installed.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void missingService(std::string_view what) {
  const std::string text = std::string(what) + " is not installed: an Engine installs it while it lives";
  Log::report(LogLevel::Error, text);
  throw MissingService(text);
}

}  // namespace engine
