#pragma once

namespace engine {

// A wheel's suspension: spring (N/m), damper (N·s/m) and the target position, the point
// of the travel where the wheel rests under the body's weight (0 fully extended, 1 fully
// compressed).
struct SuspensionSpring {
  float spring = 35000.f;
  float damper = 4500.f;
  float targetPosition = 0.5f;
};

}  // namespace engine
