#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

// Creates the player's vehicle in the level scene.
class Instantiateplayervehilce : public engine::Component {
 public:
  // The chosen vehicle's template name, set by the showroom before the level scene loads;
  // a name containing "Bike" is a motorbike. Lives for the whole run; not stored.
  static std::string Selectedvehiclename;
};

}  // namespace game
