/*
 * Walks the five lists and gives each object present one tween from a displaced or shrunken start,
 * with the order carried entirely by a running delay. Positions are read in the world at the
 * moment of the call, so wherever an object stands then is where it lands.
 */
#include "game/menus/motion/ListTweener.h"

#include "packages/tween/Tweens.h"

namespace game {

void ListTweener::flyIn(const Delays& delays) {
  using tween::Axes;
  using tween::Ease;
  const float offset = float(val);
  float delay = delays.fromAbove;
  for (const auto& ref : movefrom_obj) {
    if (engine::SceneObject* o = ref.get())
      tween::moveFrom(*o, Axes{.y = o->transform().position().y + offset}, kDuration, {.delay = delay});
    delay += kStep;
  }
  // With three entries above and a start of 1.0 s, the first object here leaves at 1.3 s.
  for (const auto& ref : fromLeft_obj) {  // continues the running delay of the list above
    if (engine::SceneObject* o = ref.get())
      tween::moveFrom(*o, Axes{.x = o->transform().position().x - offset}, kDuration, {.delay = delay});
    delay += kStep;
  }
  // From here on each list sets its own start, so the length of one does not delay the next.
  delay = delays.scale;
  for (const auto& ref : scalefrom_obj) {
    if (engine::SceneObject* o = ref.get())
      tween::scaleFrom(*o, Axes::all(glm::vec3(0.f)), kDuration, {.delay = delay, .ease = Ease::EaseOutBack});
    delay += kStep;
  }
  delay = delays.fromBelow;
  for (const auto& ref : fromDown_obj) {
    if (engine::SceneObject* o = ref.get())
      tween::moveFrom(*o, Axes{.y = o->transform().position().y - offset}, kDuration, {.delay = delay});
    delay += kStep;
  }
  // `val` plays no part here; from a start of 0.6 s the items leave at 0.6, 0.8 and 1.0 s.
  delay = delays.fromRight;
  for (const auto& ref : fromRight_obj) {
    if (engine::SceneObject* o = ref.get())
      tween::moveFrom(*o, Axes{.x = o->transform().position().x + kRightDistance}, kDuration, {.delay = delay});
    delay += kRightStep;
  }
}

}  // namespace game
