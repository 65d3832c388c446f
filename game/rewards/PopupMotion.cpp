/*
 * Starts the popup entrances from a known resting state. Each helper stops the old tween, sets the
 * final position or scale and only then tweens from the start value, because the motion ends at
 * the value set beforehand; a half-finished one would otherwise become the end.
 */
#include "game/rewards/PopupMotion.h"

#include "engine/scene/SceneObject.h"
#include "packages/tween/Tweens.h"

namespace game::popup {

void slideIn(engine::SceneObject& panel, const tween::Axes& from, glm::vec3 at) {
  tween::stop(panel);
  panel.transform().setLocalPosition(at);
  tween::moveFrom(panel, from, kSlideSeconds, {.ease = tween::Ease::Spring, .space = engine::Space::Local});
}

void growIn(engine::SceneObject& button, float delay) {
  tween::stop(button);
  button.transform().setLocalScale(glm::vec3(1.f));
  tween::scaleFrom(button, {.x = 0.f, .y = 0.f}, kGrowSeconds,
                   {.delay = delay, .ease = tween::Ease::Spring, .space = engine::Space::Local});
}

}  // namespace game::popup
