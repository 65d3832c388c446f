#pragma once

#include "engine/scene/Component.h"

namespace carphysics {
class CarController;
}

namespace game {

// The car-controls canvas's pedals, steering, handbrake and boost: each operation writes
// the matching input of every enabled car controller in the scene (the car being driven;
// a parked car's controller is disabled and ignores them). Called when a control changes,
// never per step.
class CarControlsInput : public engine::Component {
 public:
  void CarAccel(float amount);   // gas, 0..1
  void CarBrake(float amount);   // brake, 0..1 (held at a standstill it reverses)
  void CarSteer(float amount);   // -1..1
  void CarHandBrake(bool held);
  void CarBoost(bool held);

 private:
  template <class F>
  void toDrivenCars(F set) const;
};

}  // namespace game
