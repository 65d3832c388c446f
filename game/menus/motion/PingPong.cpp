/*
 * Restarts the pulse on each showing from a rest scale that is recorded once.
 */
#include "game/menus/motion/PingPong.h"

#include "engine/scene/SceneObject.h"
#include "packages/tween/Tweens.h"

namespace game {

void PingPong::onShown() {
  // Read before the first tween touches the scale; a later reading could catch it in mid-pulse.
  if (!restScale_) restScale_ = transform().localScale();
  tween::stop(object());
  transform().setLocalScale(*restScale_);
  tween::scaleBy(object(), {.x = X, .y = Y}, time,
                 {.delay = startAfter, .ease = effectType, .loop = tween::LoopType::PingPong,
                  .space = engine::Space::Local});
}

}  // namespace game
