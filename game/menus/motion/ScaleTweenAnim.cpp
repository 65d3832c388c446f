/*
 * Puts the object at its full scale, tweens up to that from nothing, and counts the pop.
 */
#include "game/menus/motion/ScaleTweenAnim.h"

#include "engine/scene/SceneObject.h"
#include "packages/tween/Tweens.h"

namespace game {

void ScaleTweenAnim::onShown() {
  if (IsAnimOncePerSceneActive && Animcount > 0) return;
  tween::stop(object());
  // Has to come before scaleFrom, which takes the current scale as its end.
  transform().setLocalScale(DefaultScaleValue);
  tween::scaleFrom(object(), {.x = 0.f, .y = 0.f}, AnimTime,
                   {.delay = AnimDelay, .ease = tweenType, .space = engine::Space::Local});
  ++Animcount;
}

}  // namespace game
