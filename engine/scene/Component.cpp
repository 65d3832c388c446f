#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

Component::~Component() {
  // Normally the runtime has already taken it out of its lists during teardown.
  if (object_ && (activeSlot_ >= 0 || firstRunQueued_)) {
    SceneRuntime& rt = object_->runtime();
    if (activeSlot_ >= 0) {
      rt.active_[std::size_t(activeSlot_)] = nullptr;
      rt.activeHasGaps_ = true;
    }
    rt.removeFromFirstRuns(*this);
  }
}

Transform& Component::transform() const { return object_->transform(); }

bool Component::hearsContacts() const {
  return created_ && object_ && object_->shownInHierarchy() && !object_->isDestroyed();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!object_) return;
  if (object_->runtime().building())
    object_->runtime().queueActivation(*object_);
  else
    object_->syncComponent(*this);
}

void Component::callLater(std::string name, float delaySeconds, std::function<void()> fn) {
  DelayedCalls::current()->schedule(*this, std::move(name), delaySeconds, std::move(fn));
}

void Component::cancelCalls(std::string_view name) { DelayedCalls::current()->cancel(*this, name); }
void Component::cancelAllCalls() { DelayedCalls::current()->cancelAll(*this); }
bool Component::isCallPending(std::string_view name) const {
  return DelayedCalls::current()->isPending(*this, name);
}

RoutineHandle Component::startRoutine(Routine routine) {
  return RoutineScheduler::current()->start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle& handle) {
  if (handle) RoutineScheduler::current()->stop(handle);
  handle = {};
}

void Component::stopAllRoutines() { RoutineScheduler::current()->stopAll(*this); }

}  // namespace engine
