/*
 * Looks up torque by rpm on a curve of points, holding the end values outside it.
 */
#include "packages/carphysics/TorqueCurve.h"

#include <algorithm>

namespace carphysics {

float TorqueCurve::at(float rpm) const {
  if (points.empty()) return 0.f;
  if (rpm <= points.front().rpm) return points.front().torque;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const TorquePoint& a = points[i - 1];
    const TorquePoint& b = points[i];
    if (rpm > b.rpm) continue;
    const float span = b.rpm - a.rpm;
    // For 3000 rpm between (1000, 160) and (3500, 220) this gives 160 + 60 * 2000 / 2500 = 208.
    return span > 0.f ? a.torque + (b.torque - a.torque) * (rpm - a.rpm) / span : b.torque;
  }
  return points.back().torque;
}

float TorqueCurve::peak() const {
  float best = 0.f;
  for (const TorquePoint& p : points) best = std::max(best, p.torque);
  return best;
}

}  // namespace carphysics
