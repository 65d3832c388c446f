/*
 * Collects tasks under a mutex and runs them in batches. drain swaps the queue out and releases
 * the lock before running anything, so a task can call post without deadlock.
 */
#include "engine/core/MainThreadDispatcher.h"

namespace engine {

void MainThreadDispatcher::post(Task task) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(task));
}

int MainThreadDispatcher::drain() {
  {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return 0;
    running_.swap(queue_);
  }
  const int count = int(running_.size());
  for (auto& task : running_) task();
  running_.clear();
  return count;
}

bool MainThreadDispatcher::empty() const {
  std::lock_guard lock(mutex_);
  return queue_.empty();
}

}  // namespace engine
