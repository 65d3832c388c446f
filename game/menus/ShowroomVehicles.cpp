/*
 * Builds a list of kTotalUpgrades vehicles whose price, speed, acceleration and braking climb from
 * first to last.
 */
#include "game/menus/ShowroomVehicles.h"

#include <algorithm>
#include <cmath>

#include "game/common/PersistedKeys.h"

namespace game {

std::vector<ShowroomVehicle> ShowroomVehicles::load() {
  std::vector<ShowroomVehicle> list;
  for (int i = 0; i < kTotalUpgrades; ++i) {
    // Runs from 0 for the first to 1 for the last, so kTotalUpgrades must be above 1.
    const float rise = float(i) / float(kTotalUpgrades - 1);
    ShowroomVehicle v;
    v.name = "Bike1";
    v.displayName = "STREET BIKE " + std::to_string(i + 1);
    // The first is free; the fourth costs 4500.
    v.price = i == 0 ? 0 : 1500 * i;
    // Whole percentages, as the vehicle list will give them.
    const auto stat = [](float value) { return std::round(value * 100.f) / 100.f; };
    v.stats = {.speed = stat(0.4f + 0.55f * rise),
               .acceleration = stat(0.35f + 0.6f * rise),
               .handling = 0.5f,
               .braking = stat(std::min(1.f, 0.45f + 0.5f * rise))};
    list.push_back(std::move(v));
  }
  return list;
}

}  // namespace game
