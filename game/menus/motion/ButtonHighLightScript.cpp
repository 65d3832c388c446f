/*
 * Runs a single routine that waits, looks at the button's scale and then hands the endless bounce
 * over to the tween package.
 */
#include "game/menus/motion/ButtonHighLightScript.h"

#include "engine/scene/SceneObject.h"
#include "packages/tween/Tweens.h"

namespace game {

void ButtonHighLightScript::onFirstRun() {
  stopRoutine(routine_);
  routine_ = startRoutine(bounceLater());
}

engine::Routine ButtonHighLightScript::bounceLater() {
  co_await engine::seconds(delayTime);
  // Compared exactly and only once, so a scale of 1.01 at this moment means no bounce later
  // either.
  if (transform().localScale() != glm::vec3(1.f)) co_return;
  tween::punchScale(object(), tween::Axes::all(glm::vec3(changeAmount)), 2.f * totalTime,
                    {.loop = tween::LoopType::Loop, .space = engine::Space::Local});
}

}  // namespace game
