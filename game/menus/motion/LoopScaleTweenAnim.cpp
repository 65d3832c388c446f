/*
 * Splits each showing into an immediate reset and a named, delayed call that starts the loop.
 */
#include "game/menus/motion/LoopScaleTweenAnim.h"

#include "engine/scene/SceneObject.h"
#include "packages/tween/Tweens.h"

namespace game {

void LoopScaleTweenAnim::onShown() {
  cancelCalls(kStart);
  transform().setLocalScale(glm::vec3(1.f));
  callLater(kStart, _delay, [this] { start(); });
}

void LoopScaleTweenAnim::start() {
  // Stops a loop left from an earlier showing and resets again, so the swing starts from exactly
  // 1.
  tween::stop(object());
  transform().setLocalScale(glm::vec3(1.f));
  tween::scaleTo(object(), {.x = _xx, .y = _yy}, _time, {.ease = _easetype, .loop = _looptype});
}

}  // namespace game
