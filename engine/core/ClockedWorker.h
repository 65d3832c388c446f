#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

// A worker thread for the stand-ins of outside services (the ad network, analytics), whose
// answers come from a thread of their own, as a real client library's do. Tasks run on the
// worker, never on the caller's thread, once a clock that the main thread moves on has
// reached their due time, and only while the main thread is in `advanceTo`, which returns
// when every task due by then has run. So the frame an answer arrives in follows from the
// clock alone (a task due at once runs at the next advance): a headless run on its virtual
// clock gives the same log every time, however the threads are scheduled.
class ClockedWorker {
 public:
  using Task = std::function<void()>;

  ClockedWorker();
  // Stops the thread; tasks not yet due never run.
  ~ClockedWorker();
  ClockedWorker(const ClockedWorker&) = delete;
  ClockedWorker& operator=(const ClockedWorker&) = delete;

  // From any thread: runs `task` on the worker, at the first advance once the clock has
  // moved `delaySeconds` past where it stands now. Tasks due at the same time run in the
  // order scheduled; a task that schedules another due at once sees it run in the same
  // advance.
  void schedule(double delaySeconds, Task task);
  // Main thread: moves the clock to `time` (never back) and returns once every task due
  // by then has run.
  void advanceTo(double time);
  double now() const;
  // Tasks scheduled and not yet run.
  int pending() const;
  // True on the worker thread (a test's check that something runs there).
  bool onWorker() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  using Key = std::pair<double, std::uint64_t>;  // due time, then order of scheduling
  bool dueTaskWaits() const;  // with the mutex held
  void run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // the worker: a task is due, or stop
  std::condition_variable idle_;  // the main thread: nothing due is left
  std::map<Key, Task> tasks_;
  std::uint64_t next_ = 0;
  double clock_ = 0.0;
  bool advancing_ = false;  // the main thread waits in advanceTo: due tasks may run
  bool running_ = false;    // the worker is running a task
  bool stop_ = false;
  std::thread thread_;  // last: started once the rest is in place
};

}  // namespace engine
