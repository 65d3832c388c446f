#pragma once

#include <glm/vec3.hpp>

#include "packages/tween/TweenOptions.h"

namespace engine {
class SceneObject;
}

// The entrances the reward popups share: a panel sliding in and a button growing in, both
// springing. Each stops what the object was still doing first, so a popup opened again
// before its last entrance ended starts clean.
namespace game::popup {

inline constexpr float kSlideSeconds = 0.4f;
inline constexpr float kGrowSeconds = 0.5f;

// The panel is put at `at` (local) and slides there from `from` (local coordinates; axes
// left out stay) in 0.4 s.
void slideIn(engine::SceneObject& panel, const tween::Axes& from, glm::vec3 at = glm::vec3(0.f));
// The button's scale is set to 1, then it grows from 0 on x and y back to 1 in 0.5 s after
// `delay`; it is nothing until then.
void growIn(engine::SceneObject& button, float delay);

}  // namespace game::popup
