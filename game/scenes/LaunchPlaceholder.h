#pragma once

#include "engine/scene/Component.h"

namespace game {

// Stands in for the launch sequence until the ad framework's launch loader exists:
// waits a moment on the launch scene, then opens the menu scene.
class LaunchPlaceholder : public engine::Component {
 public:
  float waitSeconds = 2.f;
  void onFirstRun() override;
};

}  // namespace game
