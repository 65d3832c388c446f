/*
 * Keeps no copy of the flags: each query and change starts from read(), so a change stored
 * elsewhere is seen at once.
 */
#include "game/menus/VehicleUnlocks.h"

#include "game/common/PersistedKeys.h"

namespace game {

std::string VehicleUnlocks::read() {
  std::string text = readStored(keys::Vehiclesunlocked);
  if (text.size() < std::size_t(kTotalUpgrades)) text.resize(std::size_t(kTotalUpgrades), '0');
  return text;
}

bool VehicleUnlocks::isOwned(int vehicle) {
  const std::string text = read();
  return vehicle >= 0 && std::size_t(vehicle) < text.size() && text[std::size_t(vehicle)] == '1';
}

bool VehicleUnlocks::setOwned(int vehicle, bool owned) {
  std::string text = read();
  // The limit is the padded length, so a vehicle missing from a short stored text can still be
  // set, and the write then stores the padding with it.
  if (vehicle < 0 || std::size_t(vehicle) >= text.size()) return false;
  text[std::size_t(vehicle)] = owned ? '1' : '0';
  writeStored(keys::Vehiclesunlocked, text);
  return true;
}

}  // namespace game
