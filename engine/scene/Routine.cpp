/*
 * Routines and their scheduler talk through the coroutine's promise. Awaiting a wait stores its
 * kind and deadline or condition there, and tick() reads them back through ready() and resumes the
 * routine when the wait is over. start() takes the coroutine over from its Routine and runs it to
 * its first wait. A finished or stopped entry keeps its place with an empty handle until compact()
 * at the end of a tick, so indexes stay valid while entries are being resumed.
 */
#include "engine/scene/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Ref.h"

namespace engine {

namespace {
// Timers compare with a little slack so that 50 frames of 0.02 s make one second.
constexpr double kTimeSlack = 1e-6;
}

// The exception ends here and does not reach the loop that resumed the routine. The coroutine then
// goes to its final suspend, so resume() sees done() and frees it.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::report(LogLevel::Error, std::string("routine stopped by an exception: ") + e.what());
  } catch (...) {
    Log::report(LogLevel::Error, "routine stopped by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
  auto& p = h.promise();
  p.wait = kind;
  p.condition = std::move(condition);
  const Time* t = Time::current();
  switch (kind) {
    // The deadline is fixed when the wait begins: seconds(3) awaited at game time 10 stores 13.
    // With no clock installed, ready() lets timed waits end at the next tick.
    case Routine::WaitKind::GameTime: p.until = (t ? t->frameTime() : 0.0) + seconds; break;
    case Routine::WaitKind::RealTime: p.until = (t ? t->realSinceStart() : 0.0) + seconds; break;
    case Routine::WaitKind::NextFrame: p.frame = t ? t->frame() : 0; break;
    default: break;
  }
}

detail::WaitAwaiter seconds(float s) { return {Routine::WaitKind::GameTime, s, {}}; }
detail::WaitAwaiter realSeconds(float s) { return {Routine::WaitKind::RealTime, s, {}}; }
detail::WaitAwaiter nextFrame() { return {Routine::WaitKind::NextFrame, 0, {}}; }
detail::WaitAwaiter until(std::function<bool()> c) { return {Routine::WaitKind::Until, 0, std::move(c)}; }

RoutineScheduler::~RoutineScheduler() { clear(); }

RoutineHandle RoutineScheduler::start(const Tracked& owner, Routine routine) {
  // From here the scheduler owns the coroutine frame; the emptied Routine no longer destroys it.
  Routine::Handle h = routine.release();
  if (!h) return {};
  const std::uint64_t id = nextId_++;
  entries_.push_back(Entry{id, h, owner.lifeToken(), &owner});
  resume(entries_.size() - 1);  // a routine that finishes at once leaves a handle naming nothing running
  return {id};
}

bool RoutineScheduler::ready(const Entry& e) const {
  const auto& p = e.handle.promise();
  const Time* t = Time::current();
  switch (p.wait) {
    case Routine::WaitKind::None: return true;
    // Strictly later: a wait begun in frame 7 is over in frame 8, so a tick later in frame 7 does
    // not resume it.
    case Routine::WaitKind::NextFrame: return !t || t->frame() > p.frame;
    case Routine::WaitKind::GameTime: return !t || t->frameTime() + kTimeSlack >= p.until;
    case Routine::WaitKind::RealTime: return !t || t->realSinceStart() + kTimeSlack >= p.until;
    case Routine::WaitKind::Until: return !p.condition || p.condition();
  }
  return true;
}

bool RoutineScheduler::resume(std::size_t index) {
  Routine::Handle h = entries_[index].handle;
  entries_[index].running = true;
  h.promise().wait = Routine::WaitKind::None;
  h.resume();  // may start other routines, which appends to entries_
  // Looked up again, since an append during the resume may have moved the vector's storage.
  Entry& e = entries_[index];
  e.running = false;
  if (h.done() || e.stopRequested) {
    destroyEntry(e);
    return false;
  }
  return true;
}

void RoutineScheduler::destroyEntry(Entry& e) {
  if (e.handle) e.handle.destroy();
  e.handle = {};
  needsCompaction_ = true;
}

void RoutineScheduler::stop(RoutineHandle handle) {
  for (auto& e : entries_) {
    if (e.id != handle.id || !e.handle) continue;
    // A coroutine may be destroyed only while it is suspended, so a running one is marked and
    // resume() frees it once control returns there.
    if (e.running)
      e.stopRequested = true;  // it is stopping itself: finish when it next suspends
    else
      destroyEntry(e);
  }
}

void RoutineScheduler::stopAll(const Tracked& owner) {
  for (auto& e : entries_) {
    if (e.ownerKey != &owner || !e.handle) continue;
    if (e.running)
      e.stopRequested = true;
    else
      destroyEntry(e);
  }
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
  if (!handle) return false;
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.id == handle.id && e.handle && !e.stopRequested && !e.owner.expired();
  });
}

void RoutineScheduler::tick() {
  // Routines started during this tick land at n or beyond. They have already run to their first
  // wait, so they are first checked in the next tick.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (!e.handle || e.running) continue;
    if (e.owner.expired() || e.stopRequested) {
      destroyEntry(e);
      continue;
    }
    if (ready(e)) resume(i);
  }
  compact();
}

void RoutineScheduler::compact() {
  if (!needsCompaction_) return;
  // Entries running right now sit lower on the call stack; never move them.
  if (std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.running; })) return;
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
  needsCompaction_ = false;
}

std::size_t RoutineScheduler::count() const {
  return std::size_t(std::count_if(entries_.begin(), entries_.end(),
                                   [](const Entry& e) { return e.handle && !e.owner.expired(); }));
}

void RoutineScheduler::clear() {
  // Entries destroyed earlier hold an empty handle and are skipped, so no coroutine frame is freed
  // twice.
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
  entries_.clear();
}

}  // namespace engine
