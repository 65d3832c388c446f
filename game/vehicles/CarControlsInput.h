#pragma once

#include "engine/scene/Component.h"

namespace carphysics {
class CarController;
}

namespace game {

// The car-controls canvas's pedals, steering, handbrake and boost: each operation writes
// the matching input of the current vehicle's car controller (the record the level's
// start point published), and does nothing while the current vehicle is no car.
class CarControlsInput : public engine::Component {
 public:
  void CarAccel(float amount);   // gas, 0..1
  void CarBrake(float amount);   // brake, 0..1 (held at a standstill it reverses)
  void CarSteer(float amount);   // -1..1
  void CarHandBrake(bool held);
  void CarBoost(bool held);

  // The car the controls drive now, or none.
  static carphysics::CarController* currentCar();
};

}  // namespace game
