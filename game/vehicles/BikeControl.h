#pragma once

#include "game/vehicles/BikeControllerBase.h"

namespace game {

// The player's motorbike. The control bridges write its on-screen inputs (accelFwd,
// accelBack, steerAmount, brake, shift); the vehicle record and the rider enable it when
// the player gets on and disable it when the player gets off.
class BikeControl : public BikeControllerBase {
 public:
  // Driven by something other than the player: `speed` is pinned at 50 and the inputs
  // are neither read nor cleared.
  bool Ai = false;

 protected:
  bool drivenByAi() const override { return Ai; }
};

}  // namespace game
