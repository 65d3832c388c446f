#pragma once

#include <vector>

namespace carphysics {

// One point of an engine's torque curve.
struct TorquePoint {
  float rpm = 0.f;
  float torque = 0.f;  // N·m
};

// An engine's torque by rpm: straight lines between the points (in rising rpm), flat
// beyond the first and the last. An empty curve gives no torque.
struct TorqueCurve {
  std::vector<TorquePoint> points;

  float at(float rpm) const;
  // The largest torque on the curve.
  float peak() const;
};

}  // namespace carphysics
