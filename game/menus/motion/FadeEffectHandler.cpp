/*
 * Restarts an opacity tween on each showing, after dropping the one an earlier showing may have
 * left.
 */
#include "game/menus/motion/FadeEffectHandler.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "packages/tween/Tweens.h"

namespace game {

void FadeEffectHandler::onShown() {
  engine::Graphic* graphic = object().get<engine::Graphic>();
  if (!graphic) return;
  tween::stop(object());
  const float from = _fademode == eFADE_MODE::FadeIn ? 0.f : 1.f;
  // Set ahead of the tween so the starting opacity already holds while `fadeDelay` runs.
  graphic->setAlpha(from);
  tween::fadeAlpha(object(), *graphic, from, fadeAmount, fadeTime,
                   {.delay = fadeDelay, .ease = tween::Ease::Linear});
}

}  // namespace game
