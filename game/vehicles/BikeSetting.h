#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "game/vehicles/HitGround.h"

namespace engine {
class Transform;
}

namespace game {

// The tuning of one motorbike. Speeds are in the bike's own unit, `speed` (metres per
// second × 2.7); rpm are revolutions per minute; torques in N·m; angles in degrees. Every
// value can be set per bike in its content file (content/vehicles/<name>.json); these
// defaults apply otherwise.
struct BikeSetting {
  bool showNormalGizmos = false;     // draw the editor markers (never while the game runs)
  std::vector<HitGround> hitGround;  // ground surfaces, searched in order; empty by default
  engine::Transform* bikerMan = nullptr;                // the rider; not read by the controller
  std::vector<engine::Transform*> cameraSwitchView;     // camera points; not read by the controller
  engine::Transform* MainBody = nullptr;   // visual body: takes the lean and the wheelie
  engine::Transform* bikeSteer = nullptr;  // handlebar; optional

  float maxWheelie = 40.f;    // degrees: largest wheelie angle
  float speedWheelie = 30.f;  // degrees per second at speed 50 (the rate falls as speed rises)
  float slipBrake = 3.f;      // slip approached with handbrake and throttle together (rear grip / 3)
  float springs = 35000.f;    // N/m: suspension spring of both wheels
  float dampers = 4000.f;     // N·s/m: suspension damper of both wheels
  float bikePower = 120.f;    // torque factor without boost (× gear ratio × efficiency = N·m)
  float shiftPower = 150.f;   // torque factor while boosting
  float brakePower = 8000.f;  // N·m: brake torque
  glm::vec3 shiftCentre{0.f, -0.6f, 0.f};  // m, bike's local axes: centre of mass while not crashed
  float maxSteerAngle = 30.f;  // degrees of front steering at low speed; also the speed above
                               // which steering falls off, and the lean's speed scale
  float maxTurn = 1.5f;        // lean per degree of smoothed steering
  float shiftDownRPM = 1500.f; // rpm: automatic down-shift below this
  float shiftUpRPM = 4000.f;   // rpm: automatic up-shift above this; top of the engine-pitch scale
  float idleRPM = 700.f;       // rpm: idle
  float stiffness = 1.f;       // tyre friction stiffness (grip factor) of both wheels
  bool automaticGear = true;   // automatic gearbox
  std::vector<float> gears{-10.f, 9.f, 6.f, 4.5f, 3.f, 2.5f};  // ratios: 0 reverse, 1..5 forward
  float LimitBackwardSpeed = 60.f;  // speed: reverse gets no drive torque at or above this
  float LimitForwardSpeed = 220.f;  // speed: forward gears get no drive torque at or above this
};

}  // namespace game
