/*
 * Runs delayed tasks on one background thread, in step with a clock the caller moves. advanceTo
 * sets advancing_, wakes run and sleeps until no due task is left. One mutex guards the queue,
 * clock and flags; run releases it during a task, so a task may itself call schedule.
 */
#include "engine/core/ClockedWorker.h"

#include <algorithm>

namespace engine {

ClockedWorker::ClockedWorker() : thread_([this] { run(); }) {}

ClockedWorker::~ClockedWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void ClockedWorker::schedule(double delaySeconds, Task task) {
  {
    std::lock_guard lock(mutex_);
    // With the clock at 5, a delay of -2 is due at 5; next_ keeps keys with equal times distinct.
    tasks_.emplace(Key{clock_ + std::max(0.0, delaySeconds), next_++}, std::move(task));
  }
  wake_.notify_all();
}

void ClockedWorker::advanceTo(double time) {
  std::unique_lock lock(mutex_);
  clock_ = std::max(clock_, time);
  if (!running_ && !dueTaskWaits()) return;  // most frames: nothing to answer, no thread woken
  advancing_ = true;
  wake_.notify_all();
  idle_.wait(lock, [this] { return !running_ && !dueTaskWaits(); });
  advancing_ = false;
}

double ClockedWorker::now() const {
  std::lock_guard lock(mutex_);
  return clock_;
}

int ClockedWorker::pending() const {
  std::lock_guard lock(mutex_);
  return int(tasks_.size());
}

bool ClockedWorker::dueTaskWaits() const { return !tasks_.empty() && tasks_.begin()->first.first <= clock_; }

void ClockedWorker::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || (advancing_ && dueTaskWaits()); });
    if (stop_) return;
    Task task = std::move(tasks_.begin()->second);
    tasks_.erase(tasks_.begin());
    running_ = true;
    lock.unlock();
    task();
    task = nullptr;  // what it holds goes on this thread too
    lock.lock();
    running_ = false;
    // If the task scheduled another due at once, the main thread sleeps on.
    if (!dueTaskWaits()) idle_.notify_all();
  }
}

}  // namespace engine
