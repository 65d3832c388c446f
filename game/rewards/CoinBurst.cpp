/*
 * Builds the coins once, storing each with its place on the ring, and replays the same flight from
 * those places on every showing. A finished flight leaves the coins shrunk and turned, so each
 * replay first stops old tweens and restores place, size and angle. Four overlapping tweens then
 * carry each coin.
 */
#include "game/rewards/CoinBurst.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/scene/SceneObject.h"
#include "game/common/UiKit.h"
#include "packages/tween/Tweens.h"

namespace game {

CoinBurst& CoinBurst::build(engine::SceneObject& parent, float radius) {
  engine::SceneObject& o = ui::box(parent, "CoinEffect", ui::kFill);
  auto& burst = o.add<CoinBurst>();
  for (int i = 0; i < kCoins; ++i) {
    // Two rings, the inner one turned half a step, with coins of two sizes.
    const bool inner = i % 2 == 1;
    // With 14 coins a step is about 25.7 degrees; for a radius of 200, coin 1 sits on the inner
    // ring, 124 out.
    const float angle = glm::two_pi<float>() * float(i) / float(kCoins);
    const float reach = radius * (inner ? 0.62f : 1.f);
    const float size = inner ? 40.f : 54.f;
    engine::SceneObject& coin = ui::coin(o, {.size = {size, size}});
    burst.coins_.push_back({&coin, {reach * std::cos(angle), reach * std::sin(angle)}});
  }
  o.hide();
  return burst;
}

void CoinBurst::onShown() {
  for (std::size_t i = 0; i < coins_.size(); ++i) {
    engine::SceneObject* coin = coins_[i].object.get();
    if (!coin) continue;
    tween::stop(*coin);
    const glm::vec2 to = coins_[i].target;
    coin->transform().setLocalPosition({to.x, to.y, 0.f});
    coin->transform().setLocalScale(glm::vec3(1.f));
    coin->transform().setLocalEulerAngles({0.f, 0.f, 0.f});
    const engine::Space local = engine::Space::Local;
    // This tween and the next end at the values just restored, so the reset has to come first.
    tween::moveFrom(*coin, {.x = 0.f, .y = 0.f}, kFlySeconds, {.ease = tween::Ease::EaseOutCubic, .space = local});
    tween::scaleFrom(*coin, {.x = 0.2f, .y = 0.2f}, kFlySeconds * 0.5f, {.space = local});
    tween::rotateTo(*coin, {.z = (i % 2 ? 150.f : -150.f)}, kFlySeconds + kShrinkSeconds, {.space = local});
    // Waits for the outward move, then runs from 0.7 s to 1.15 s and ends together with the spin.
    tween::scaleTo(*coin, {.x = 0.f, .y = 0.f}, kShrinkSeconds,
                   {.delay = kFlySeconds, .ease = tween::Ease::EaseInQuad, .space = local});
  }
}

}  // namespace game
