#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace adnetwork {

// An event of an ad object: handlers subscribe with +=. The network raises its events on
// its own thread, so a handler must hand what it does over to the main thread. A handler
// may subscribe, clear or destroy the ad while the event is raised: it runs on a copy of
// the handler list.
template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  AdEvent& operator+=(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.push_back(std::move(handler));
    return *this;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    handlers_.clear();
  }
  bool empty() const {
    std::lock_guard lock(mutex_);
    return handlers_.empty();
  }
  void raise(Args... args) const {
    std::vector<Handler> handlers;
    {
      std::lock_guard lock(mutex_);
      handlers = handlers_;
    }
    for (const Handler& handler : handlers) handler(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Handler> handlers_;
};

}  // namespace adnetwork
