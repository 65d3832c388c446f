#pragma once

#include <cstdint>

namespace game {

// Where a motorbike's inputs come from.
enum class ControlMode : std::int32_t {
  simple = 1,  // keyboard axes "Horizontal" and "Vertical", "Jump" for the handbrake, Shift for boost
  touch = 2,   // the on-screen controls, through accelFwd, accelBack, steerAmount, brake and shift
};

}  // namespace game
