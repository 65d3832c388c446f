/*
 * Ties a component to the runtime of its scene object. Delayed calls and routines are handed to
 * that runtime with the component as their owner, and switching a component on or off lets its
 * object or the runtime bring its activation up to date. The call and routine methods go through
 * runtime(), which throws until the component is attached.
 */
#include "engine/scene/Component.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

Component::~Component() {
  // Normally the runtime has already taken it out of its lists during teardown.
  if (object_ && (activeSlot_ >= 0 || firstRunQueued_)) {
    SceneRuntime& rt = object_->runtime();
    if (activeSlot_ >= 0) {
      // Emptied rather than erased: erasing would shift the later components and leave their
      // activeSlot_ naming the wrong entries.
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
  // While the runtime is building, the change is queued instead of taking effect in the middle of
  // construction.
  if (object_->runtime().building())
    object_->runtime().queueActivation(*object_);
  else
    object_->syncComponent(*this);
}

SceneRuntime& Component::runtime() const {
  if (!object_) {
    // Only a component still being constructed has no object: add<T>() attaches it after.
    const std::string text = "a component has no scene object yet: delayed calls and routines wait for add<T>()";
    Log::report(LogLevel::Error, text);
    throw std::logic_error(text);
  }
  return object_->runtime();
}

void Component::callLater(std::string name, float delaySeconds, std::function<void()> fn) {
  runtime().delayedCalls().schedule(*this, std::move(name), delaySeconds, std::move(fn));
}

void Component::cancelCalls(std::string_view name) { runtime().delayedCalls().cancel(*this, name); }
void Component::cancelAllCalls() { runtime().delayedCalls().cancelAll(*this); }
bool Component::isCallPending(std::string_view name) const { return runtime().delayedCalls().isPending(*this, name); }

RoutineHandle Component::startRoutine(Routine routine) { return runtime().routines().start(*this, std::move(routine)); }

void Component::stopRoutine(RoutineHandle& handle) {
  // An empty handle is skipped, so it can be passed even before the component has an object, when
  // runtime() would throw.
  if (handle) runtime().routines().stop(handle);
  handle = {};
}

void Component::stopAllRoutines() { runtime().routines().stopAll(*this); }

}  // namespace engine
