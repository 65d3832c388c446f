#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using EventValue = std::variant<std::int64_t, double, bool, std::string>;

struct EventField {
  std::string name;
  EventValue value;

  EventField(std::string n, int v) : name(std::move(n)), value(std::int64_t{v}) {}
  EventField(std::string n, std::int64_t v) : name(std::move(n)), value(v) {}
  EventField(std::string n, float v) : name(std::move(n)), value(double{v}) {}
  EventField(std::string n, double v) : name(std::move(n)), value(v) {}
  EventField(std::string n, bool v) : name(std::move(n)), value(v) {}
  EventField(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
  EventField(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  EventField(std::string n, std::string_view v) : name(std::move(n)), value(std::string(v)) {}
};

struct Event {
  std::string ev;
  double t = 0;    // game seconds since start (scaled)
  double rt = 0;   // real seconds since start
  std::int64_t frame = 0;
  std::vector<EventField> fields;

  const EventValue* find(std::string_view name) const;
  std::string text(std::string_view name) const;      // "" when absent or not text
  std::int64_t integer(std::string_view name) const;  // 0 when absent or not a number
  std::string toJson() const;                          // one line, no newline
};

// The run's event log: one JSON object a line, for tests, tools and people.
// Listeners see every event as it is emitted (tests record them).
class EventLog {
 public:
  using Listener = std::function<void(const Event&)>;

  EventLog();
  ~EventLog();

  // Writes to `path` ("-": standard output) from now on; false (and nothing written) when
  // it cannot be opened.
  bool openFile(const std::string& path);
  // Flushes and closes the file; false when a write failed (or fails now).
  bool close();
  // Why writing the file failed (a full disk, /dev/full): reported once, when it happens;
  // later events are not written. Empty while every line got through.
  const std::string& writeError() const { return writeError_; }

  void emit(std::string_view ev, std::initializer_list<EventField> fields = {});
  void emit(std::string_view ev, std::vector<EventField> fields);

  int addListener(Listener listener);
  void removeListener(int id);

  static EventLog* current() { return current_; }
  static void install(EventLog* log) { current_ = log; }

 private:
  struct File;
  void writeLine(const Event& e);
  std::unique_ptr<File> file_;
  std::string writeError_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListenerId_ = 1;
  static inline EventLog* current_ = nullptr;
};

// Emits to the installed event log, if any (code below the engine may run without one).
void emitEvent(std::string_view ev, std::initializer_list<EventField> fields = {});

}  // namespace engine
