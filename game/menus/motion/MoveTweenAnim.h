#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "packages/tween/Ease.h"

namespace game {

// Slides its object in each time it is shown, from `defaultValue` away on one side back
// to its rest position. The rest position is the local position at the first showing
// (a rest of exactly (0, 0, 0) reads as "not recorded yet"), so every later showing starts
// again from the same place, even when an earlier slide was cut short.
class MoveTweenAnim : public engine::Component {
 public:
  enum class eMOVE_MODE { Up = 0, Down = 1, Left = 2, Right = 3 };

  eMOVE_MODE _moveMode = eMOVE_MODE::Up;
  float moveTime = 0.5f;
  float moveDelay = 0.f;
  float defaultValue = 1000.f;
  tween::Ease tweenType = tween::Ease::Spring;
  glm::vec3 _InitialPosition{0.f};  // the rest position, once recorded

  void onShown() override;
};

}  // namespace game
