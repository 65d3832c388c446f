#include "game/menus/LevelRewards.h"

namespace game {

std::vector<int> LevelRewards::load() {
  // Rising with the courses' difficulty; about two levels buy the next vehicle.
  return {500, 750, 1000, 1250, 1500, 2000, 2500, 3000, 3500, 4000, 5000, 6000, 7000, 8500, 10000};
}

}  // namespace game
