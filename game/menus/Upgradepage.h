#pragma once

#include "engine/scene/Component.h"

namespace game {

// The vehicle showroom of the menu scene.
class Upgradepage : public engine::Component {
 public:
  // Showroom index of the vehicle chosen last; the showroom opens on it. Lives for the
  // whole run, across scene changes; not stored.
  static int playingCarNum;
};

}  // namespace game
