/*
 * Keeps the started tweens in id order and steps them once per onAnimate call. Stopping only marks
 * a tween; the erase after a pass removes it. Tweens added during a pass wait in a second list, so
 * lookups go through both.
 */
#include "packages/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace tween {

TweenSystem::TweenSystem(const engine::Time& time) : time_(time) { current_ = this; }

TweenSystem::~TweenSystem() {
  // A newer system may have become the current one; destroying the older one must then leave the
  // pointer alone.
  if (current_ == this) current_ = nullptr;
}

double TweenSystem::clock(bool realTime) const { return realTime ? time_.realSinceStart() : time_.frameTime(); }

std::uint64_t TweenSystem::add(Tween tween) {
  const std::uint64_t id = nextId_++;
  tween.start(id, clock(tween.realTime()));
  // A tween started by a value tween's step must not move the list being stepped.
  (stepping_ ? incoming_ : tweens_).push_back(std::move(tween));
  return id;
}

void TweenSystem::stopAll(const engine::SceneObject& object) {
  for (auto* list : {&tweens_, &incoming_})
    for (Tween& t : *list)
      if (t.belongsTo(object)) t.stop();
}

void TweenSystem::stop(std::uint64_t id) {
  if (Tween* t = find(id)) t->stop();
}

bool TweenSystem::isRunning(std::uint64_t id) const {
  const Tween* t = find(id);
  return t && t->running();
}

bool TweenSystem::isTweening(const engine::SceneObject& object) const {
  for (const auto* list : {&tweens_, &incoming_})
    for (const Tween& t : *list)
      if (t.belongsTo(object) && t.running()) return true;
  return false;
}

std::size_t TweenSystem::runningCount() const {
  std::size_t n = 0;
  for (const auto* list : {&tweens_, &incoming_})
    n += std::size_t(std::count_if(list->begin(), list->end(), [](const Tween& t) { return t.running(); }));
  return n;
}

Tween* TweenSystem::find(std::uint64_t id) {
  return const_cast<Tween*>(static_cast<const TweenSystem*>(this)->find(id));
}

// The binary search relies on ids that only grow and are appended. With ids 3, 5 and 8, looking
// for 6 stops at 8 and fails the equality test, so the search goes on in incoming_.
const Tween* TweenSystem::find(std::uint64_t id) const {
  const auto it =
      std::lower_bound(tweens_.begin(), tweens_.end(), id, [](const Tween& t, std::uint64_t v) { return t.id() < v; });
  if (it != tweens_.end() && it->id() == id) return &*it;
  for (const Tween& t : incoming_)
    if (t.id() == id) return &t;
  return nullptr;
}

void TweenSystem::onAnimate() {
  // Both clocks are read once, so tweens on the same clock see the same time throughout the pass.
  const double gameNow = clock(false);
  const double realNow = clock(true);
  stepping_ = true;
  // By index: a step may call back into game code, which may stop tweens (that only
  // marks them) or start new ones (those wait in incoming_).
  bool anyOver = false;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween& t = tweens_[i];
    if (!t.step(t.realTime() ? realNow : gameNow)) {
      t.stop();
      anyOver = true;
    }
  }
  stepping_ = false;
  // Asking running() again also removes tweens that were stopped, or lost their object, after
  // their own turn in this pass.
  if (anyOver) std::erase_if(tweens_, [](const Tween& t) { return !t.running(); });
  // Their ids are higher than those in tweens_, so appending keeps the order find() needs. Their
  // first step comes with the next pass.
  for (Tween& t : incoming_) tweens_.push_back(std::move(t));
  incoming_.clear();
}

}  // namespace tween
