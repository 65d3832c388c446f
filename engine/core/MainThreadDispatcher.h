#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Installed.h"

namespace engine {

// Work handed from other threads (downloads, the ad network, analytics) to the main
// loop, which runs it once a frame. Posting is thread-safe; draining is main-thread only.
class MainThreadDispatcher {
 public:
  using Task = std::function<void()>;

  void post(Task task);
  // Runs everything posted before the call, in posting order. Tasks posted while
  // draining wait for the next drain. Returns how many ran.
  int drain();
  bool empty() const;

  static MainThreadDispatcher* current() { return current_; }
  static void install(MainThreadDispatcher* d) { current_ = d; }

 private:
  mutable std::mutex mutex_;
  std::vector<Task> queue_;
  std::vector<Task> running_;  // kept to reuse its capacity
  static inline MainThreadDispatcher* current_ = nullptr;
};

inline MainThreadDispatcher& dispatcher() {
  return installed(MainThreadDispatcher::current(), "the main-thread dispatcher (engine::dispatcher())");
}

}  // namespace engine
