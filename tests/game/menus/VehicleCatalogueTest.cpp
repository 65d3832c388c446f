// The showroom's vehicle list: the shipped one (35 vehicles, each with a template of its
// kind, prices rising), and bad entries reported naming file and field.
#include "game/menus/VehicleCatalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/common/ContentFolder.h"
#include "game/common/PersistedKeys.h"
#include "game/scenes/GameScenes.h"
#include "game/vehicles/CheckVehilcestatusnow.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using game::VehicleCatalogue;

// Prepares an engine with physics and the game's templates, so that vehicles can be built from the
// shipped content without loading a scene.
class ShippedVehicles : public testing_support::EngineFixture {
 protected:
  ShippedVehicles() {
    engine.addModule<engine::PhysicsWorld>();
    // Has to run before a test asks for a template by name, since it is handed the template
    // library to fill.
    game::defineScenes(engine.scenes(), engine.templates());
  }
};

TEST_F(ShippedVehicles, ThirtyFiveVehiclesEachWithATemplateOfItsKindAndPricesRisingFromAFreeBike) {
  // Declared before the load so that it also catches complaints about the list itself. The check
  // that it is empty comes last, after each vehicle has been built.
  testing_support::LogCapture log;
  const auto list = VehicleCatalogue::load(game::contentPath(VehicleCatalogue::kFile));
  // A fatal check, because the lines below index into the list and would read past the end of an
  // empty one.
  ASSERT_EQ(int(list.size()), game::kTotalUpgrades);
  EXPECT_TRUE(VehicleCatalogue::isBike(list[0].name)) << "vehicle 0, owned at first, is a motorbike";
  EXPECT_EQ(list[0].price, 0);
  std::set<std::string> names, shown;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const game::VehicleEntry& v = list[i];
    names.insert(v.name);
    shown.insert(v.displayName);
    if (i > 0) {
      // Strictly greater, so two vehicles at the same price fail too.
      EXPECT_GT(v.price, list[i - 1].price) << v.name;
    }
    // The list and the templates are joined only by name: an entry called Car1 needs a template
    // called Vehicles/Car1. The check stops the test, as a failed result must not be dereferenced.
    auto made = engine.templates().create("Vehicles/" + v.name);
    ASSERT_TRUE(made.ok()) << v.name;
    const auto* record = (*made)->get<game::CheckVehilcestatusnow>();
    ASSERT_NE(record, nullptr) << v.name;
    // The name decides the kind, and the template has to agree with it. A bike needs its bike
    // control reference and any other vehicle its motor controller.
    if (VehicleCatalogue::isBike(v.name)) {
      EXPECT_EQ(record->_Currentvehicle, game::Vehicletype::Bike) << v.name;
      EXPECT_NE(record->_Bikecontrolref, nullptr) << v.name;
    } else {
      EXPECT_EQ(record->_Currentvehicle, game::Vehicletype::Car) << v.name;
      EXPECT_NE(record->_MotrController, nullptr) << v.name;
    }
    // These references are required of both kinds, so a new template must fill in all eight.
    for (engine::SceneObject* point : {record->Followobj, record->Campos, record->CamposLong, record->CamposTop,
                                       record->Lookobject, record->Playerpos, record->Dropposition, record->Colliderobj})
      EXPECT_NE(point, nullptr) << v.name;
    (*made)->destroy();
  }
  // Sets drop duplicates, so equal sizes mean that no name occurs twice.
  EXPECT_EQ(names.size(), list.size());
  EXPECT_EQ(shown.size(), list.size()) << "every vehicle has a name of its own";
  EXPECT_TRUE(names.count("Car1")) << "the name a level falls back to";
  EXPECT_TRUE(log.lines().empty()) << "every list entry and tuning file reads cleanly:\n" << log.all();
}

TEST(VehicleList, BadEntriesAreReportedAndCostOnlyWhatIsWrong) {
  testing_support::LogCapture log;
  // Six entries go in and two come out. Entries 1 and 2 have a path in their name, 3 repeats Bike1
  // and 5 is no object, so these are dropped whole. Entry 4 is kept, and only its bad price and
  // speed fall back to 0.
  const auto list = VehicleCatalogue::parse(R"({"Vehicles": [
    {"name": "Bike1", "display": "Red", "price": 0, "speed": 0.5, "acceleration": 0.5, "handling": 0.5, "braking": 0.5},
    {"name": "../Car2", "display": "Up", "price": 10, "speed": 0, "acceleration": 0, "handling": 0, "braking": 0},
    {"name": "Vehicles/Car3", "display": "Path", "price": 10, "speed": 0, "acceleration": 0, "handling": 0, "braking": 0},
    {"name": "Bike1", "display": "Twice", "price": 10, "speed": 0, "acceleration": 0, "handling": 0, "braking": 0},
    {"name": "Car4", "display": "Odd", "price": -5, "speed": 1.5, "acceleration": 0.2, "handling": 0.3, "braking": 0.4},
    3
  ]})", "vehicles.json");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "Bike1");
  EXPECT_EQ(list[0].displayName, "Red");
  // Car4 is second in the result but fifth in the source. The messages below use the source
  // position, Vehicles[4], so that an entry can be found in the file.
  EXPECT_EQ(list[1].name, "Car4");
  EXPECT_EQ(list[1].price, 0) << "a price below 0 keeps 0";
  EXPECT_EQ(list[1].stats.speed, 0.f) << "a stat past 1 keeps 0";
  EXPECT_EQ(list[1].stats.braking, 0.4f) << "the others stay";
  EXPECT_TRUE(log.contains("vehicles.json: Vehicles[1].name")) << log.all();
  EXPECT_TRUE(log.contains("vehicles.json: Vehicles[2].name")) << log.all();
  EXPECT_TRUE(log.contains("listed twice")) << log.all();
  EXPECT_TRUE(log.contains("Vehicles[4].price")) << log.all();
  EXPECT_TRUE(log.contains("Vehicles[4].speed")) << log.all();
  EXPECT_TRUE(log.contains("Vehicles[5]: not an object")) << log.all();
}

}  // namespace
