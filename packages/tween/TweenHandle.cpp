/*
 * Passes a handle's calls on by id to the current tween system; with id 0 or no system, the tween
 * counts as not running and stopping it does nothing.
 */
#include "packages/tween/TweenHandle.h"

#include "packages/tween/TweenSystem.h"

namespace tween {

bool TweenHandle::running() const {
  const TweenSystem* system = TweenSystem::current();
  return id_ != 0 && system && system->isRunning(id_);
}

void TweenHandle::stop() const {
  if (TweenSystem* system = TweenSystem::current(); id_ != 0 && system) system->stop(id_);
}

}  // namespace tween
