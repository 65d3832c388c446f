/*
 * Turns a tyre's slip into a friction factor: flat, then a smooth fall, then flat again.
 */
#include "engine/physics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float WheelFrictionCurve::limit(float slip) const {
  const float s = std::fabs(slip);
  const float k = std::max(stiffness, 0.f);
  if (!(s > extremumSlip)) return std::max(extremumValue, 0.f) * k;  // also catches NaN slip
  // An asymptote at or below the extremum becomes a sudden drop here, which keeps the division
  // below from a zero width.
  if (s >= asymptoteSlip || asymptoteSlip <= extremumSlip) return std::max(asymptoteValue, 0.f) * k;
  const float u = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
  const float smooth = u * u * (3.f - 2.f * u);
  return std::max(extremumValue + (asymptoteValue - extremumValue) * smooth, 0.f) * k;
}

}  // namespace engine
