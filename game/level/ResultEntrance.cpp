/*
 * Plays a result page's entrance by putting each part in its final pose and tweening it there from
 * a start value. Parts whose reference is empty are skipped.
 */
#include "game/level/ResultEntrance.h"

#include "packages/tween/Tweens.h"

namespace game {

namespace {

constexpr tween::TweenOptions spring(float delay) {
  return {.delay = delay, .ease = tween::Ease::Spring, .space = engine::Space::Local};
}

void grow(const engine::Ref<engine::SceneObject>& part, float delay) {
  engine::SceneObject* o = part.get();
  if (!o) return;
  tween::stop(*o);
  // An entrance stopped halfway leaves the part small, and the tween would take that as its final
  // size.
  o->transform().setLocalScale(glm::vec3(1.f));
  tween::scaleFrom(*o, {.x = 0.f, .y = 0.f}, ResultEntrance::kSeconds, spring(delay));
}

}  // namespace

void ResultEntrance::play() const {
  grow(title, 0.f);
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject* panel = panels[i].get();
    if (!panel) continue;
    tween::stop(*panel);
    panel->transform().setLocalPosition({kPanelX[i], kPanelY, 0.f});
    tween::moveFrom(*panel, {.x = kPanelFrom}, kSeconds, spring(kPanelDelay[i]));
  }
  grow(firstButton, kButtonDelay[0]);
  grow(secondButton, kButtonDelay[1]);
}

}  // namespace game
