#pragma once

#include <string>
#include <vector>

#include "game/menus/Upgradepage.h"

namespace game {

// One vehicle of the showroom, in showroom order.
struct ShowroomVehicle {
  std::string name;         // its resource name: the template "Vehicles/" + name ("Bike" in it: a motorbike)
  std::string displayName;  // what the showroom calls it
  int price = 0;            // cash
  Upgradepage::Vehicles stats;
};

// The one place the showroom's vehicles come from. Until the game's vehicle list is in,
// it is the stand-in list below: TotalUpgrades places, each showing the test bike "Bike1"
// (the one vehicle template there is), at rising prices and stats.
// When the list lands, this reads it instead, and nothing else in the menus changes.
class ShowroomVehicles {
 public:
  static std::vector<ShowroomVehicle> load();
};

}  // namespace game
