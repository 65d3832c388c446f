/*
 * Sends each accepted line to standard error, unless that is off, and then to the sinks in the
 * order they were added.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {
// A function-local static is built on first use, so a sink can be added even during static
// initialisation.
std::vector<std::pair<int, Log::Sink>>& sinks() {
  static std::vector<std::pair<int, Log::Sink>> list;
  return list;
}
int nextSinkId = 1;
}  // namespace

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::write(LogLevel level, std::string_view text, bool always) {
  if (!always && !enabled_) return;
  // A string_view need not end in a null, so the length is passed.
  if (stderr_) std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), int(text.size()), text.data());
  for (auto& [id, sink] : sinks()) sink(level, text);
}

int Log::addSink(Sink sink) {
  int id = nextSinkId++;
  sinks().emplace_back(id, std::move(sink));
  return id;
}

void Log::removeSink(int id) {
  std::erase_if(sinks(), [id](const auto& p) { return p.first == id; });
}

}  // namespace engine
