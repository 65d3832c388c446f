/*
 * Checks how vehicle ownership is kept as a text in the settings store, one character per vehicle,
 * with 1 for owned and 0 for locked. The tests write a raw text to a temporary store, go through
 * VehicleUnlocks, and compare either the flags it reports or the raw text it leaves behind.
 * Reading pads a short text, and writing stores the padded form.
 */
#include "game/menus/VehicleUnlocks.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/TempSettingsStore.h"

namespace {

using game::VehicleUnlocks;

const std::string kFirstVehicles = "1" + std::string(34, '0');

class Vehicles : public ::testing::Test {
 protected:
  testing_support::TempSettingsStore temp;
  // No value removes the key, which is a different case from storing an empty text.
  void storeText(const std::optional<std::string>& text) {
    if (text) temp->setString("Vehiclesunlocked", *text);
    else temp->deleteKey("Vehiclesunlocked");
  }
};

TEST_F(Vehicles, AShortTextReadsAsPaddedWithLockedVehicles) {
  // A missing key gives the default, in which vehicle 0 is owned, while an empty text is padded to
  // 35 locked vehicles.
  struct Row {
    std::optional<std::string> stored;
    std::string read;
  } rows[] = {
      {std::nullopt, kFirstVehicles},
      {"", std::string(35, '0')},
      {"11", "11" + std::string(33, '0')},
      {kFirstVehicles, kFirstVehicles},
      {std::string(40, '1'), std::string(40, '1')},  // a longer text is read whole
  };
  for (const Row& row : rows) {
    storeText(row.stored);
    EXPECT_EQ(VehicleUnlocks::read(), row.read) << row.stored.value_or("(missing)");
  }
  storeText("11");
  EXPECT_TRUE(VehicleUnlocks::isOwned(1));
  // Index 34 falls in the padding and is the last valid one. The two below lie just outside the
  // range and read as not owned.
  EXPECT_FALSE(VehicleUnlocks::isOwned(34));
  EXPECT_FALSE(VehicleUnlocks::isOwned(-1));
  EXPECT_FALSE(VehicleUnlocks::isOwned(35));
  temp->setInt("Vehiclesunlocked", 1);  // the other type reads as missing
  EXPECT_TRUE(VehicleUnlocks::isOwned(0));
}

TEST_F(Vehicles, SettingOneFlagChangesThatCharacterAndKeepsTheRest) {
  struct Row {
    std::string stored;
    int vehicle;
    std::string after;
  } rows[] = {
      {kFirstVehicles, 3, "1001" + std::string(31, '0')},
      {"11", 34, "11" + std::string(32, '0') + "1"},  // stored padded to its full length
      {std::string(35, '0') + "10x", 2, "001" + std::string(32, '0') + "10x"},  // extra characters stay
  };
  for (const Row& row : rows) {
    storeText(row.stored);
    EXPECT_TRUE(VehicleUnlocks::setOwned(row.vehicle, true));
    EXPECT_EQ(temp->getString("Vehiclesunlocked"), row.after) << row.stored;
  }
  storeText(kFirstVehicles);
  EXPECT_TRUE(VehicleUnlocks::setOwned(0, false));
  EXPECT_FALSE(VehicleUnlocks::isOwned(0));
  for (int outside : {-1, 35}) EXPECT_FALSE(VehicleUnlocks::setOwned(outside, true)) << outside;
  // The refused writes must leave the text as it was, neither longer nor altered.
  EXPECT_EQ(temp->getString("Vehiclesunlocked"), std::string(35, '0'));
}

}  // namespace
