#pragma once

#include "engine/input/Operation.h"
#include "engine/scene/Component.h"

namespace game {

// Lets the keyboard and a gamepad work a vehicle's on-screen controls: each frame it
// reads the driving axes ("Vertical" forward and back, "Horizontal" steering), the
// button "Jump" (handbrake) and the shift keys (boost; the pad's X) and, when one has
// changed, runs the same operation a finger on that control would. A control a finger
// holds is left alone while its key does not change.
class ControlKeys : public engine::Component {
 public:
  engine::Operation forward;    // given 0..1
  engine::Operation back;       // given 0..1 times backSign
  engine::Operation steer;      // given -1..1
  engine::Operation handbrake;  // given true or false
  engine::Operation boost;
  float backSign = 1.f;  // -1 where the back pedal is negative when pressed (the bike's)

  void onFrame() override;

 private:
  float forward_ = 0.f, back_ = 0.f, steer_ = 0.f;
  bool handbrake_ = false, boost_ = false;
};

}  // namespace game
