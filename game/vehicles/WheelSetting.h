#pragma once

namespace game {

// The wheels of one motorbike; both wheel colliders are made from it when the bike is set up.
struct WheelSetting {
  float Radius = 0.3f;    // m: wheel-collider radius
  float Weight = 1000.f;  // kg: wheel-collider mass (its spin inertia is ½ × Weight × Radius²)
  float Distance = 0.2f;  // m: suspension travel; also how far an axle may move up or down from rest
};

}  // namespace game
