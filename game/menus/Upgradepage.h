#pragma once

#include "engine/scene/Component.h"

namespace game {

// The vehicle showroom of the menu scene.
class Upgradepage : public engine::Component {
 public:
  // The stats the showroom shows for a vehicle, 0..1; speed, acceleration and braking
  // are shown as percentages. How they are measured: docs/ARCHITECTURE.md, the vehicles.
  struct Vehicles {
    float speed = 0.f;
    float acceleration = 0.f;
    float handling = 0.f;
    float braking = 0.f;
  };

  // Showroom index of the vehicle chosen last; the showroom opens on it. Lives for the
  // whole run, across scene changes; not stored.
  static int playingCarNum;
};

}  // namespace game
