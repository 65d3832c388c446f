#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// The entrance of a result page (level complete, level fail), in local space with spring
// easing, each part's running tweens stopped first: the title grows from nothing in 0.4 s,
// the three panels slide in from x = 1500 to (-285, -20), (0, -20), (285, -20) in 0.4 s
// after 0.15, 0.2 and 0.25 s, and the two buttons grow in 0.4 s after 0.4 and 0.5 s.
struct ResultEntrance {
  engine::Ref<engine::SceneObject> title;
  engine::Ref<engine::SceneObject> panels[3];
  engine::Ref<engine::SceneObject> firstButton;   // Home
  engine::Ref<engine::SceneObject> secondButton;  // Next or Retry

  static constexpr float kSeconds = 0.4f;
  static constexpr float kPanelFrom = 1500.f;
  static constexpr float kPanelX[3] = {-285.f, 0.f, 285.f};
  static constexpr float kPanelY = -20.f;
  static constexpr float kPanelDelay[3] = {0.15f, 0.2f, 0.25f};
  static constexpr float kButtonDelay[2] = {0.4f, 0.5f};

  void play() const;
};

}  // namespace game
