/*
 * Checks a launch request and turns it into the shared state that the level scene starts from.
 * whyNot must come first and return an empty string, since begin repeats none of its checks. begin
 * fills the static fields of the course, rider, level selection and showroom, and asks for the
 * scene last, so the values are in place before it loads.
 */
#include "game/level/LevelStart.h"

#include <filesystem>

#include "engine/scene/SceneManager.h"
#include "game/ads/AdManager.h"
#include "game/common/ContentFolder.h"
#include "game/common/PersistedKeys.h"
#include "game/level/LevelCourse.h"
#include "game/level/RiderSetup.h"
#include "game/menus/LevelRewards.h"
#include "game/menus/Levelselection.h"
#include "game/menus/Upgradepage.h"
#include "game/menus/VehicleCatalogue.h"
#include "game/vehicles/Instantiateplayervehilce.h"

namespace game {

namespace {

std::vector<VehicleEntry> showroom() { return VehicleCatalogue::load(contentPath(VehicleCatalogue::kFile)); }

}  // namespace

std::string LevelStart::whyNot() const {
  if (level < 1 || level > kTotalLevels)
    return "--level " + std::to_string(level) + ": there are levels 1 to " + std::to_string(kTotalLevels);
  if (!vehicle.empty()) {
    std::string names;
    bool known = false;
    // The loop runs to the end even after a match, because the message needs the full list of
    // names.
    for (const VehicleEntry& v : showroom()) {
      known = known || v.name == vehicle;
      names += (names.empty() ? "" : ", ") + v.name;
    }
    if (!known) return "--vehicle " + vehicle + ": not a vehicle of the showroom (" + names + ")";
  }
  if (!course.empty()) {
    if (std::string why = LevelCourse::whyNotAName(course); !why.empty()) return "--course: " + why;
    std::error_code ec;
    // With the error code passed in, a failed file query counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(LevelCourse::pathOfName(course), ec))
      return "--course " + course + ": there is no " + LevelCourse::pathOfName(course);
  }
  return {};
}

void LevelStart::begin() const {
  LevelCourse::chosen = course;
  RiderSetup::bot = bot;
  Levelselection::Currentlevel = level;
  const std::vector<int> rewards = LevelRewards::load();
  // Rewards count from 0: level 3 takes rewards[2]. A level past the end of the list gets 0; a
  // level below 1 would break the index, so whyNot has to rule it out.
  Levelselection::Levelreward = std::size_t(level) <= rewards.size() ? rewards[std::size_t(level - 1)] : 0;
  // The bot rides the vehicle its line was laid out with, unless another is named.
  std::string wanted = vehicle;
  // If the course fails to load, the name stays empty and the showroom's current vehicle is used.
  if (bot && wanted.empty())
    if (auto file = LevelCourse::load(level)) wanted = file.value().bot.vehicle;
  const std::vector<VehicleEntry> vehicles = showroom();
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    // Without a name the showroom index decides, otherwise the first entry with that name. When
    // nothing matches, both statics keep their earlier values.
    const bool chosen = wanted.empty() ? int(i) == Upgradepage::playingCarNum : vehicles[i].name == wanted;
    if (!chosen) continue;
    Instantiateplayervehilce::Selectedvehiclename = vehicles[i].name;
    Upgradepage::playingCarNum = int(i);
    break;
  }
  // The launch's first scene is the level, not the menu: the ad manager has its scene.
  if (AdManager* manager = AdManager::instance.get()) manager->IsMenuLoaded = true;
  engine::scenes().load("FinalScene");
}

}  // namespace game
