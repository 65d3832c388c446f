/*
 * Appends lines to a file that is kept open between calls and reopened only when the path changes.
 */
#include "packages/analytics/EventsFile.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace analytics {

void EventsFile::append(const std::string& path, const std::string& line) {
  if (openPath_ != path) {
    out_.close();
    // Closing a stream that was not open sets its fail bit, so the state is reset before opening.
    out_.clear();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    out_.open(path, std::ios::app);
    // Remembered even if opening failed, so a bad path is not retried for every event.
    openPath_ = path;
  }
  if (out_) out_ << line << '\n' << std::flush;
  if (!out_ && !reported_) {
    reported_ = true;
    engine::Log::report(engine::LogLevel::Warning,
                        "analytics: cannot write the events file " + path + "; events go to the event log only");
  }
}

}  // namespace analytics
