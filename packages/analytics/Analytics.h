#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace analytics {

// A failure of the client library: a call it cannot take (a malformed event name, a call
// before there is an application instance) or a step that failed on the device.
class AnalyticsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One text parameter of an event.
struct Parameter {
  std::string name;
  std::string value;
};

// Analytics collection and events. Thread-safe switches; events are logged from the main
// thread. While collection is off, events are dropped, as the service does.
class Analytics {
 public:
  static constexpr std::size_t kMaxNameLength = 40;
  static constexpr std::size_t kMaxValueLength = 100;

  static void SetAnalyticsCollectionEnabled(bool enabled);
  // Logs the event named `name` (letters, digits and '_', starting with a letter, at most
  // 40 characters) with its parameters; throws AnalyticsError for a name the service
  // refuses or a value that is too long.
  static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
};

}  // namespace analytics
