#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "packages/tween/Ease.h"

namespace game {

// Pops its object in each time it is shown: the width and height grow from 0 to
// `DefaultScaleValue`. With `IsAnimOncePerSceneActive` only the first showing of each
// scene load pops.
class ScaleTweenAnim : public engine::Component {
 public:
  float AnimTime = 0.5f;
  float AnimDelay = 0.f;
  glm::vec3 DefaultScaleValue{1.f};
  tween::Ease tweenType = tween::Ease::Spring;
  bool IsAnimOncePerSceneActive = false;
  int Animcount = 0;  // pops so far

  void onShown() override;
};

}  // namespace game
