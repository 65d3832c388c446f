/*
 * Pins the values the menu, level and vehicle statics hold when a launch has not yet changed them.
 * It reads them straight from the classes, opening no menu, so a changed default or a renamed
 * storage key fails here.
 */
#include <gtest/gtest.h>

#include "game/level/LevelComplete.h"
#include "game/menus/Levelselection.h"
#include "game/menus/Menupage.h"
#include "game/menus/Upgradepage.h"
#include "game/vehicles/Instantiateplayervehilce.h"

namespace {

// Each test runs in a fresh process, so these are the values of a new launch.
TEST(SharedStatics, StartAtTheirInitialValuesAtLaunch) {
  EXPECT_EQ(game::Menupage::TotalLevels, 15);
  EXPECT_EQ(game::Menupage::TotalUpgrades, 35);
  EXPECT_EQ(game::Menupage::Levelsunlocked, "Levelsunlocked");
  EXPECT_EQ(game::Menupage::Vehiclesunlocked, "Vehiclesunlocked");
  EXPECT_EQ(game::Menupage::Totalcash, "Totalcash");
  EXPECT_FALSE(game::Menupage::Isfromlevelcomplete);
  EXPECT_FALSE(game::Menupage::Isfromelevelfail);
  EXPECT_EQ(game::Levelselection::Currentlevel, 0);
  EXPECT_EQ(game::Levelselection::Levelreward, 0);
  EXPECT_EQ(game::Upgradepage::playingCarNum, 0);
  EXPECT_EQ(game::Instantiateplayervehilce::Selectedvehiclename, "Car1");
  EXPECT_FALSE(game::LevelComplete::IsShownLvlCompelte);
  // The text used when no unlocks are stored needs one character per vehicle, so its length must
  // move together with TotalUpgrades.
  EXPECT_EQ(game::keys::Vehiclesunlocked.whenMissing.size(), std::size_t(game::Menupage::TotalUpgrades));
}

}  // namespace
