#pragma once

#include "engine/scene/Component.h"

namespace game {

// Draws the eye to a button: `delayTime` after it first runs, the button starts bouncing
// by `changeAmount` every 2 x `totalTime`, for good. A button that is not at its plain
// scale (1, 1, 1) when the wait ends (it is popping in, or held) does not bounce.
class ButtonHighLightScript : public engine::Component {
 public:
  float changeAmount = 0.1f;
  float totalTime = 0.25f;
  float delayTime = 2.f;
  bool isLocal = false;  // kept for the scene; the bounce is always local

  void onFirstRun() override;

 private:
  engine::Routine bounceLater();
  engine::RoutineHandle routine_;
};

}  // namespace game
