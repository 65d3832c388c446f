#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <memory>
#include <vector>

namespace engine {

// A routine is a C++20 coroutine owned by a component:
//
//   Routine AdManager::OpenMenuScene(float waitTime, bool) {
//     co_await seconds(waitTime);   // game time: stands still at time scale 0
//     ...
//   }
//   OpenMenuRoutine = startRoutine(OpenMenuScene(3.f, false));
//
// It runs at once up to its first wait, and is then resumed by the main loop once its
// wait is over. It ends when its body returns, when it is stopped, or when its owner is
// destroyed; hiding the owner does not stop it.
class Routine {
 public:
  enum class WaitKind { None, NextFrame, GameTime, RealTime, Until };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0;          // GameTime / RealTime: resume when the clock reaches this
    std::int64_t frame = 0;    // NextFrame: resume in a later frame than this one
    std::function<bool()> condition;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// Names a started routine; an empty handle (id 0) names none.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
struct WaitAwaiter {
  Routine::WaitKind kind;
  double seconds = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

// Awaitables for routines.
detail::WaitAwaiter seconds(float s);      // game time
detail::WaitAwaiter realSeconds(float s);  // real time, goes on at time scale 0
detail::WaitAwaiter nextFrame();
detail::WaitAwaiter until(std::function<bool()> condition);  // checked once a frame

class Tracked;

// Runs the routines of all components; the loop ticks it once a frame.
class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineHandle start(const Tracked& owner, Routine routine);
  void stop(RoutineHandle handle);
  void stopAll(const Tracked& owner);
  bool isRunning(RoutineHandle handle) const;
  // Resumes every routine whose wait is over; drops those whose owner is gone.
  void tick();
  std::size_t count() const;
  void clear();

 private:
  struct Entry {
    std::uint64_t id;
    Routine::Handle handle;
    std::weak_ptr<const void> owner;
    const void* ownerKey;
    bool running = false;
    bool stopRequested = false;
  };
  bool ready(const Entry& e) const;
  // Resumes one entry; returns false when it is finished (and destroyed).
  bool resume(std::size_t index);
  void destroyEntry(Entry& e);
  void compact();

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  bool needsCompaction_ = false;
};

}  // namespace engine
