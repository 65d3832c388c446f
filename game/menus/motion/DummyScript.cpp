/*
 * Queues the slides in one pass and lets growing delays put them in order.
 */
#include "game/menus/motion/DummyScript.h"

#include "packages/tween/Tweens.h"

namespace game {

void DummyScript::onFirstRun() {
  // The delay follows the index, so entry 3 starts at 0.3005 s even if entry 2 is empty.
  for (std::size_t i = 0; i < obj.size(); ++i)
    if (engine::SceneObject* o = obj[i].get())
      tween::moveTo(*o, {.x = kTargetX}, 0.5f,
                    {.delay = kStep * float(i) + 0.0005f, .ease = tween::Ease::EaseOutBack,
                     .space = engine::Space::Local});
}

}  // namespace game
