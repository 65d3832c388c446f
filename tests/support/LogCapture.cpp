/*
 * Turns standard error off and collects log lines through a sink, from construction to
 * destruction.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
  engine::Log::setStderr(false);
  sink_ = engine::Log::addSink([this](engine::LogLevel level, std::string_view text) { lines_.emplace_back(level, text); });
}

LogCapture::~LogCapture() {
  engine::Log::removeSink(sink_);
  engine::Log::setStderr(true);
}

// Counts lines, not occurrences: a line holding the text twice adds one, and an empty text matches
// every line.
int LogCapture::count(std::string_view text) const {
  int n = 0;
  for (const auto& [level, line] : lines_)
    if (line.find(text) != std::string::npos) ++n;
  return n;
}

std::string LogCapture::all() const {
  std::string out;
  for (const auto& [level, line] : lines_) out += std::string(engine::logLevelName(level)) + ": " + line + "\n";
  return out;
}

}  // namespace testing_support
