#pragma once

#include "game/vehicles/BikeControllerBase.h"

namespace game {

// A second kind of motorbike controller: it drives as BikeControl does with `Ai` clear,
// announces itself in the log when created, and leaves the wheel-collider objects it makes
// on the default layer.
class AIControl : public BikeControllerBase {
 public:
  void onCreated() override;

 protected:
  int wheelColliderLayer() const override { return 0; }
};

}  // namespace game
