/*
 * Keeps pending calls in one list sorted by due time, then by sequence number, so runDue() looks
 * only at the front and stops at the first call not yet due. A weak token watches the owner: a
 * call whose owner has died is dropped when it comes due.
 */
#include "engine/scene/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Ref.h"

namespace engine {

namespace {
constexpr double kTimeSlack = 1e-6;
}

double DelayedCalls::clockNow() const {
  const Time* t = Time::current();
  return t ? t->frameTime() : 0.0;
}

void DelayedCalls::schedule(const Tracked& owner, std::string name, float delaySeconds, std::function<void()> fn) {
  Call call{clockNow() + std::max(0.f, delaySeconds), nextSeq_++, &owner, owner.lifeToken(), std::move(name),
            std::move(fn)};
  auto pos = std::upper_bound(calls_.begin(), calls_.end(), call, [](const Call& a, const Call& b) {
    return a.due < b.due || (a.due == b.due && a.seq < b.seq);
  });
  calls_.insert(pos, std::move(call));
}

void DelayedCalls::cancel(const Tracked& owner, std::string_view name) {
  std::erase_if(calls_, [&](const Call& c) { return c.ownerKey == &owner && c.name == name; });
}

void DelayedCalls::cancelAll(const Tracked& owner) {
  std::erase_if(calls_, [&](const Call& c) { return c.ownerKey == &owner; });
}

bool DelayedCalls::isPending(const Tracked& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    // ownerKey is only an address, which a new object may reuse; the token tells the dead owner's
    // call apart.
    return c.ownerKey == &owner && c.name == name && !c.owner.expired();
  });
}

void DelayedCalls::runDue(double now) {
  // Calls scheduled from here on have this number or a higher one. Without the bound, a call
  // rescheduling itself with no delay would keep the loop going forever.
  const std::uint64_t firstNew = nextSeq_;
  while (!calls_.empty()) {
    Call& front = calls_.front();
    if (front.due > now + kTimeSlack || front.seq >= firstNew) break;
    // Taken out of the list before it runs, because fn may schedule or cancel calls and so change
    // calls_.
    Call call = std::move(front);
    calls_.erase(calls_.begin());
    if (!call.owner.expired() && call.fn) call.fn();
  }
}

std::size_t DelayedCalls::pendingCount() const {
  return std::size_t(std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.owner.expired(); }));
}

}  // namespace engine
