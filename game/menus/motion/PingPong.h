#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "packages/tween/Ease.h"

namespace game {

// Pulses: each time its object is shown, after `startAfter`, its scale grows by (X, Y) and
// shrinks back, for good. Each showing starts again from the scale the object had when it
// was first shown, so a page shown again does not pulse on top of its last pulse.
class PingPong : public engine::Component {
 public:
  float X = 1.3f;
  float Y = 1.3f;
  float time = 0.3f;
  float startAfter = 1.f;
  tween::Ease effectType = tween::Ease::EaseInQuad;

  void onShown() override;

 private:
  std::optional<glm::vec3> restScale_;
};

}  // namespace game
