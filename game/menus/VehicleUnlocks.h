#pragma once

#include <string>

namespace game {

// Which showroom vehicles the player owns, "Vehiclesunlocked": one character per vehicle
// in showroom order, '1' owned, '0' locked. A stored text shorter than TotalUpgrades
// reads as if padded with '0', so no reader runs past its end; a longer one keeps its
// extra characters when one vehicle's flag is changed.
class VehicleUnlocks {
 public:
  // The stored text, padded with '0' to TotalUpgrades characters when shorter (the
  // first-start text when missing).
  static std::string read();
  static bool isOwned(int vehicle);
  // Stores the text with one vehicle's flag set. A vehicle outside the text is refused.
  static bool setOwned(int vehicle, bool owned);
};

}  // namespace game
