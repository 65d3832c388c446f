#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace game {

// Lets the keyboard and a gamepad work a vehicle's on-screen controls: each frame it
// reads the driving axes ("Vertical" forward and back, "Horizontal" steering), the
// button "Jump" (handbrake) and the shift keys (boost; the pad's X) and, when one has
// changed, calls the same operation a finger on that control would. A control a finger
// holds is left alone while its key does not change.
class ControlKeys : public engine::Component {
 public:
  std::function<void(float)> forward;   // 0..1
  std::function<void(float)> back;      // 0..1
  std::function<void(float)> steer;     // -1..1
  std::function<void(bool)> handbrake;
  std::function<void(bool)> boost;

  void onFrame() override;

 private:
  float forward_ = 0.f, back_ = 0.f, steer_ = 0.f;
  bool handbrake_ = false, boost_ = false;
};

}  // namespace game
