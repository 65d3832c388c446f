#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* logLevelName(LogLevel level);

// The game's log. Game lines (info/warning/error) are written only while the log is
// switched on (the ad configuration's debug switch turns it on). The platform layer's
// own faults -- a damaged store, a missing template -- are reported whatever the switch
// says, so players and testers always learn why something was set aside.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void info(std::string_view text) { write(LogLevel::Info, text, false); }
  static void warning(std::string_view text) { write(LogLevel::Warning, text, false); }
  static void error(std::string_view text) { write(LogLevel::Error, text, false); }
  static void report(LogLevel level, std::string_view text) { write(level, text, true); }

  static bool enabled() { return enabled_; }
  static void setEnabled(bool on) { enabled_ = on; }

  // Where lines go: standard error by default; tests and the event log add sinks.
  static int addSink(Sink sink);
  static void removeSink(int id);
  static void setStderr(bool on) { stderr_ = on; }

 private:
  static void write(LogLevel level, std::string_view text, bool always);
  static inline bool enabled_ = false;
  static inline bool stderr_ = true;
};

}  // namespace engine
