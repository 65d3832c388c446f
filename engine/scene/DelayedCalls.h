#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Tracked;

// Calls of a named operation after a delay of game time, on behalf of an owner: they
// stand still while the time scale is 0, fire while the owner is hidden, can be cancelled
// by name, and die with their owner. Calls due in the same frame fire in order of due
// time, then of scheduling; a call scheduled while others fire waits for the next frame.
class DelayedCalls {
 public:
  void schedule(const Tracked& owner, std::string name, float delaySeconds, std::function<void()> fn);
  void cancel(const Tracked& owner, std::string_view name);
  void cancelAll(const Tracked& owner);
  bool isPending(const Tracked& owner, std::string_view name) const;
  // Fires every call due at game time `now`.
  void runDue(double now);
  std::size_t pendingCount() const;
  void clear() { calls_.clear(); }

 private:
  struct Call {
    double due;
    std::uint64_t seq;
    const void* ownerKey;
    std::weak_ptr<const void> owner;
    std::string name;
    std::function<void()> fn;
  };
  double clockNow() const;
  std::vector<Call> calls_;  // kept sorted by (due, seq)
  std::uint64_t nextSeq_ = 0;
};

}  // namespace engine
