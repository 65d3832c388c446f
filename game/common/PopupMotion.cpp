/*
 * Starts the springy entrance tweens of a popup's panel and its delayed button.
 */
#include "game/common/PopupMotion.h"

#include "engine/scene/SceneObject.h"
#include "packages/tween/Tweens.h"

namespace game::popup_motion {

void slideInFromAbove(engine::SceneObject& panel, float distance, float seconds) {
  tween::stop(panel);
  tween::moveFrom(panel, {.y = distance}, seconds, {.ease = tween::Ease::Spring, .space = engine::Space::Local});
}

void growInAfter(engine::SceneObject& button, float delay, float seconds) {
  tween::stop(button);
  // The tween grows to the scale it finds here, so a button stopped halfway through an earlier one
  // must first be put back to full size.
  button.transform().setLocalScale({1.f, 1.f, 1.f});
  tween::scaleFrom(button, {.x = 0.f, .y = 0.f, .z = 0.f}, seconds,
                   {.delay = delay, .ease = tween::Ease::Spring, .space = engine::Space::Local});
}

}  // namespace game::popup_motion
