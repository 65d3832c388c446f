/*
 * Starts one scale tween that ends at the scale the object has at that moment.
 */
#include "game/menus/motion/ScaleObj.h"

#include "engine/scene/SceneObject.h"
#include "packages/tween/Tweens.h"

namespace game {

void ScaleObj::onFirstRun() {
  tween::scaleFrom(object(), {.x = _xx, .y = _yy}, _time, {.delay = _delay, .ease = _easetype, .loop = _looptype});
}

}  // namespace game
