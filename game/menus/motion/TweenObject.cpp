/*
 * Works out one world target from the position at the first run and leaves the travel to a single
 * tween.
 */
#include "game/menus/motion/TweenObject.h"

#include "engine/scene/SceneObject.h"
#include "packages/tween/Tweens.h"

namespace game {

void TweenObject::onFirstRun() {
  const glm::vec3 to = transform().position() + glm::vec3(Xamount, Yamount, Zamount);
  tween::moveTo(object(), tween::Axes::all(to), Timme, {.delay = Dellay, .ease = eastypee, .loop = loptype});
}

}  // namespace game
