#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "engine/scene/Transform.h"
#include "packages/tween/Ease.h"

namespace tween {

// What a tween does when it reaches its end. The order is part of the scene's
// configuration.
enum class LoopType {
  None = 0,      // stops at the end
  Loop = 1,      // jumps back to the start and runs again, forever
  PingPong = 2,  // runs back to the start, then forward again, forever
};

// The coordinates a tween sets. Axes left out keep their values: a move along y alone
// leaves x and z to whoever else sets them.
//   tween::Axes{.y = 500.f}            tween::Axes{.x = 1.1f, .y = 1.1f}
struct Axes {
  std::optional<float> x{};
  std::optional<float> y{};
  std::optional<float> z{};

  static Axes all(const glm::vec3& v) { return {v.x, v.y, v.z}; }
};

// How a tween runs; every field has a default, so call sites name only what differs:
//   tween::scaleFrom(button, Axes{.x = 0.f, .y = 0.f}, 0.5f,
//                    {.delay = 0.4f, .ease = tween::Ease::Spring, .space = engine::Space::Local});
struct TweenOptions {
  float delay = 0.f;                         // seconds before it starts moving
  Ease ease = kDefaultEase;                  // ignored by the punch, which has its own shape
  LoopType loop = LoopType::None;
  engine::Space space = engine::Space::World;  // coordinates relative to the world or the parent
  bool realTime = false;                     // count real seconds, not game time (time scale)
};

}  // namespace tween
