#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/menus/Upgradepage.h"

namespace game {

// One vehicle of the showroom, in showroom order.
struct VehicleEntry {
  std::string name;         // resource name: the template is "Vehicles/" + name; "Bike" in it makes a motorbike
  std::string displayName;  // the name the showroom shows
  int price = 0;            // cash
  Upgradepage::Vehicles stats;
};

// The showroom's vehicle list, content/vehicles.json:
//   {"Vehicles": [{"name": "Bike1", "display": "Red Rocket", "price": 0,
//                  "speed": 0.4, "acceleration": 0.6, "handling": 0.5, "braking": 0.7}, ...]}
// in showroom order (vehicle 0 is the one owned at first). Each problem is reported
// naming the file and the field; an entry with a bad name (empty, or with "/" or "..",
// or a name already listed) is left out, a bad price or stat keeps 0.
struct VehicleCatalogue {
  static constexpr std::string_view kFile = "vehicles.json";

  static std::vector<VehicleEntry> load(const std::string& path);
  static std::vector<VehicleEntry> parse(std::string_view text, const std::string& file);
  static bool isBike(std::string_view name) { return name.find("Bike") != std::string_view::npos; }
};

}  // namespace game
