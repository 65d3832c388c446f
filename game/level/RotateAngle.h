#pragma once

#include "engine/scene/Component.h"

namespace game {

// A ring (or any prop) that swings to a set angle when the vehicle passes through it.
//
// Public operation, called by the course triggers (a "Ring" volume below it):
//   RotateObj()  turns the object (world space) to the Euler angles (`angleX`, `angleY`,
//                `angleZ`) in `timeValue` s, linear, once; the shorter way round each axis.
// The turn is a tween in game time: it stands still at time scale 0.
class RotateAngle : public engine::Component {
 public:
  float angleX = 0.f;  // degrees
  float angleY = 0.f;
  float angleZ = 0.f;
  float timeValue = 0.3f;  // seconds

  void RotateObj();
};

}  // namespace game
