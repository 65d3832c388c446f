/*
 * Stamps each event with the current times and frame, writes it as a JSON line if a file is open,
 * then hands it to the listeners. A failed write drops the file but keeps writeError_, so a later
 * close still returns false; opening a file successfully clears it. Listeners go on receiving
 * events with no file open.
 */
#include "engine/core/EventLog.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

struct EventLog::File {
  std::FILE* handle = nullptr;
  std::string path;
  // Closes the file (never standard output); false when that fails.
  bool close() {
    // The handle is cleared first, so a second close, such as the destructor's, does nothing and
    // returns true.
    std::FILE* h = std::exchange(handle, nullptr);
    if (!h) return true;
    return h == stdout ? std::fflush(h) == 0 : std::fclose(h) == 0;
  }
  ~File() { close(); }
};

const EventValue* Event::find(std::string_view name) const {
  // With duplicate names the first field wins here, while in toJson the last one overwrites the
  // others.
  for (const auto& f : fields)
    if (f.name == name) return &f.value;
  return nullptr;
}

std::string Event::text(std::string_view name) const {
  const EventValue* v = find(name);
  if (const auto* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
  return {};
}

std::int64_t Event::integer(std::string_view name) const {
  const EventValue* v = find(name);
  if (!v) return 0;
  if (const auto* i = std::get_if<std::int64_t>(v)) return *i;
  // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
  if (const auto* d = std::get_if<double>(v)) return static_cast<std::int64_t>(*d);
  if (const auto* b = std::get_if<bool>(v)) return *b ? 1 : 0;
  return 0;
}

std::string Event::toJson() const {
  // The ordered type keeps insertion order, so t, rt, frame and ev lead each line. A time of
  // 1.23456789 is written as 1.234568.
  nlohmann::ordered_json j;
  // Rounded so that logs of two identical runs compare equal as text.
  j["t"] = std::round(t * 1e6) / 1e6;
  j["rt"] = std::round(rt * 1e6) / 1e6;
  j["frame"] = frame;
  j["ev"] = ev;
  for (const auto& f : fields) {
    std::visit([&](const auto& v) { j[f.name] = v; }, f.value);
  }
  // Invalid UTF-8 in a text field becomes the replacement character; the default handler would
  // throw.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

EventLog::EventLog() = default;
EventLog::~EventLog() {
  // Another log may have been installed since; that one stays current.
  if (current_ == this) current_ = nullptr;
}

bool EventLog::openFile(const std::string& path) {
  auto file = std::make_unique<File>();
  file->handle = path == "-" ? stdout : std::fopen(path.c_str(), "w");
  if (!file->handle) return false;
  file->path = path == "-" ? "standard output" : path;
  // Replacing the pointer destroys the previous File, which closes it. A failed open returns
  // earlier and leaves the previous file in use.
  file_ = std::move(file);
  writeError_.clear();
  return true;
}

bool EventLog::close() {
  if (!file_) return writeError_.empty();
  // The first error is kept, since it tells where the log stopped being complete.
  if (!file_->close() && writeError_.empty()) writeError_ = std::string("cannot write ") + file_->path + ": " + std::strerror(errno);
  file_.reset();
  return writeError_.empty();
}

void EventLog::writeLine(const Event& e) {
  std::string line = e.toJson();
  line.push_back('\n');
  // Flushed at once: a crashed run still leaves its log behind.
  if (std::fwrite(line.data(), 1, line.size(), file_->handle) == line.size() && std::fflush(file_->handle) == 0) return;
  writeError_ = "cannot write " + file_->path + ": " + std::strerror(errno);
  // Nothing more is written: the report below comes back here as a `log` event.
  file_->close();
  // With file_ null, the emit that the report may trigger skips writing, so the failure cannot
  // recurse.
  file_.reset();
  Log::report(LogLevel::Error, "event log: " + writeError_ + "; later events are not written");
}

void EventLog::emit(std::string_view ev, std::initializer_list<EventField> fields) {
  emit(ev, std::vector<EventField>(fields));
}

void EventLog::emit(std::string_view ev, std::vector<EventField> fields) {
  Event e;
  e.ev = std::string(ev);
  // Without an installed clock the event still goes out, with zero times and frame.
  if (Time* t = Time::current()) {
    e.t = t->sinceStart();
    e.rt = t->realSinceStart();
    e.frame = t->frame();
  }
  e.fields = std::move(fields);
  if (file_ && file_->handle) writeLine(e);
  // A listener may add or remove listeners; walk a copy of the ids.
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    // The callable is copied because a listener that removes itself, or adds one and makes the
    // vector reallocate, would otherwise be destroyed while running.
    auto listener = listeners_[i].second;
    listener(e);
  }
}

int EventLog::addListener(Listener listener) {
  // Ids count up and are not reused, so removing a stale id leaves later listeners alone.
  int id = nextListenerId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void EventLog::removeListener(int id) {
  std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

void emitEvent(std::string_view ev, std::initializer_list<EventField> fields) {
  if (EventLog* log = EventLog::current()) log->emit(ev, fields);
}

}  // namespace engine
