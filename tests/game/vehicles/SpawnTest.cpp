// The level's start point and pick-up point: which template a chosen name makes, the
// "Bike" rule, the fall-back to "Car1", and the pick-up point's place and timing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/Euler.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/level/PlayercontrolUI.h"
#include "game/scenes/GameScenes.h"
#include "game/vehicles/CheckVehilcestatusnow.h"
#include "game/vehicles/GetVehicle.h"
#include "game/vehicles/Instantiateplayer.h"
#include "game/vehicles/Instantiateplayervehilce.h"
#include "game/vehicles/VehicleResource.h"
#include "packages/carphysics/CarCamera.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using game::Instantiateplayervehilce;
using game::PlayercontrolUI;
using game::VehicleResource;

// Checks the name rule by itself, then puts start points and pick-up points into a live scene and
// looks at what they make. A start point acts the moment its component is added: it reads the
// static Selectedvehiclename and publishes the vehicle's record in the static
// PlayercontrolUI::_CheckVehilceref. So a test sets the name first, adds the component second and
// reads the record last. A pick-up point moves itself when added but makes its vehicle on a timer,
// so its test advances the clock. The chosen name outlives a test, and the Spawn fixture puts it
// back.
TEST(BikeNameRule, ANameWithBikeAnywhereInThatCaseIsAMotorbike) {
  struct Case {
    const char* name;
    bool bike;
  };
  const Case cases[] = {
      {"Bike1", true},      // at the start
      {"SuperBikeR", true},  // in the middle
      {"DirtBike", true},    // at the end
      {"bike1", false},      // the rule is case-sensitive
      {"BIKE", false},
      {"Bik", false},
      {"Car1", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(VehicleResource::isBike(c.name), c.bike) << '"' << c.name << '"';
}

class Spawn : public testing_support::EngineFixture {
 protected:
  // The name is saved here, before a test body can change it.
  Spawn() : chosenBefore(Instantiateplayervehilce::Selectedvehiclename) {
    engine.addModule<engine::PhysicsWorld>();
    game::defineScenes(engine.scenes(), engine.templates());
    // Small stand-ins for names the showroom does not use, each with its record.
    for (const char* name : {"MyBikeTest", "StuntBike"})
      engine.templates().define(std::string("Vehicles/") + name, [](engine::SceneObject& root) {
        root.add<game::CheckVehilcestatusnow>()._Currentvehicle = game::Vehicletype::Bike;
      });
  }
  // Without this, a later test that counts on the default "Car1" would depend on the order in
  // which tests run.
  ~Spawn() override { Instantiateplayervehilce::Selectedvehiclename = chosenBefore; }

  // A start point at a pose, shown: it makes the chosen vehicle there at once.
  Instantiateplayervehilce& startPoint(glm::vec3 at = {5.f, 0.5f, -3.f}, float yaw = 30.f) {
    engine::SceneObject& o = engine::SceneObject::create("StartPoint");
    // The pose comes before the component, because adding the component makes the vehicle at once.
    o.transform().setPosition(at);
    o.transform().setEulerAngles({0.f, yaw, 0.f});
    return o.add<Instantiateplayervehilce>();
  }
  // Reads through the published record, so a test asserts that the record is set before calling
  // this.
  static engine::SceneObject& made() { return PlayercontrolUI::_CheckVehilceref->object(); }

  std::string chosenBefore;
};

TEST_F(Spawn, TheDefaultNameMakesCar1AtTheStartPointAndPublishesItsRecord) {
  EXPECT_EQ(Instantiateplayervehilce::Selectedvehiclename, "Car1") << "a level started without the showroom";
  Instantiateplayervehilce& start = startPoint();
  ASSERT_TRUE(PlayercontrolUI::_CheckVehilceref);
  EXPECT_EQ(made().name(), "Car1") << "the template Vehicles/Car1";
  EXPECT_EQ(PlayercontrolUI::_CheckVehilceref->_Currentvehicle, game::Vehicletype::Car);
  EXPECT_NE(PlayercontrolUI::_CheckVehilceref->_MotrController, nullptr);
  EXPECT_EQ(start.madeCar(), &made()) << "a car is kept as the start point's vehicle";
  EXPECT_EQ(Instantiateplayervehilce::myTrans.get(), &start.object());
  // No frame has run since the vehicle was made, so it has had no time to fall or roll away from
  // the pose.
  EXPECT_LT(glm::length(made().transform().position() - glm::vec3(5.f, 0.5f, -3.f)), 1e-4f);
  EXPECT_NEAR(made().transform().eulerAngles().y, 30.f, 1e-3f);
}

TEST_F(Spawn, ANameWithBikeMakesAMotorbikeAndLeavesTheCarUnset) {
  // Start points from earlier rounds stay in the scene; each new one replaces the published
  // record, so made() is the latest vehicle.
  for (const char* name : {"Bike1", "MyBikeTest", "StuntBike"}) {
    Instantiateplayervehilce::Selectedvehiclename = name;
    Instantiateplayervehilce& start = startPoint();
    ASSERT_TRUE(PlayercontrolUI::_CheckVehilceref) << name;
    EXPECT_EQ(made().name(), name);
    EXPECT_EQ(start.madeCar(), nullptr) << name;
  }
  EXPECT_NE(PlayercontrolUI::_CheckVehilceref->object().name(), "Car1");
}

TEST_F(Spawn, ARefusedOrMissingNameIsReportedAndCar1IsMadeInstead) {
  // Names with a path in them, an empty name and names with no template. "bike1" differs from a
  // real name only in case, which is enough to end up with a car.
  const char* refused[] = {"../Car2", "Vehicles/Bike1", "Car2/..", "", "NoSuchCar", "bike1"};
  for (const char* name : refused) {
    // A fresh capture each round, so the message found belongs to this name and not to an earlier
    // one.
    testing_support::LogCapture log;
    Instantiateplayervehilce::Selectedvehiclename = name;
    Instantiateplayervehilce& start = startPoint();
    ASSERT_TRUE(PlayercontrolUI::_CheckVehilceref) << name;
    EXPECT_EQ(made().name(), "Car1") << '"' << name << '"';
    // From the second round on, the record could still be the previous round's Car1; matching it
    // with this start point's own car rules that out.
    EXPECT_EQ(start.madeCar(), &made());
    EXPECT_TRUE(log.contains("making \"Car1\" instead")) << '"' << name << "\": " << log.all();
  }
}

TEST_F(Spawn, TheCarPackagesCameraIsFoundHalfASecondLater) {
  Instantiateplayervehilce& start = startPoint();
  // Created after the start point, so the camera can only be found by a later search: not yet at
  // 0.4 s, but by 0.6 s.
  engine::SceneObject::create("CarCamera").add<carphysics::CarCamera>();
  runSeconds(0.4);
  EXPECT_FALSE(start.scr_Cam);
  runSeconds(0.2);
  ASSERT_TRUE(start.scr_Cam);
  start.SetCar();
  EXPECT_EQ(start.scr_Cam->playerCar(), start.madeCar());
}

TEST_F(Spawn, APickUpPointMovesByWholeMetresWithinItsRange) {
  std::set<int> offsetsX, offsetsZ;
  // With fixed seeds the run repeats exactly. 200 draws over 20 offsets leave an even draw about 1
  // chance in 28,000 of missing a given one.
  for (int seed = 1; seed <= 200; ++seed) {
    engine::random().reseed(std::uint64_t(seed));
    engine::SceneObject& o = engine::SceneObject::create("PickUp");
    // Set before the component is added, since the move starts from here: 100 - 10 is 90 and 100 +
    // 9 is 109.
    o.transform().setPosition({100.f, 0.f, 50.f});
    o.add<game::GetVehicle>();
    const glm::vec3 p = o.transform().position();
    ASSERT_GE(p.x, 90.f);
    ASSERT_LE(p.x, 109.f);
    ASSERT_GE(p.z, 40.f);
    ASSERT_LE(p.z, 59.f);
    ASSERT_EQ(p.y, 0.f);
    ASSERT_EQ(p.x, std::floor(p.x)) << "whole metres";
    offsetsX.insert(int(p.x) - 100);
    offsetsZ.insert(int(p.z) - 50);
    o.destroy();
  }
  EXPECT_EQ(offsetsX.size(), 20u) << "every offset from -10 to 9 turns up";
  EXPECT_EQ(*offsetsX.begin(), -10);
  EXPECT_EQ(*offsetsX.rbegin(), 9);
  EXPECT_EQ(offsetsZ.size(), 20u);
}

TEST_F(Spawn, APickUpPointMakesTheChosenVehicleAt11SecondsAndHidesItAt13) {
  Instantiateplayervehilce::Selectedvehiclename = "Bike1";
  engine::SceneObject& o = engine::SceneObject::create("PickUp");
  // A child of the pick-up point, so it shares the random move; the test therefore compares with
  // its world position and not with fixed numbers.
  engine::SceneObject& place = engine::SceneObject::create("Vehiclepos", &o);
  place.transform().setLocalPosition({0.f, 0.5f, 4.f});
  auto& pickUp = o.add<game::GetVehicle>();
  pickUp.Vehiclepos = &place;
  // The waits add up: 10.9, 11.1, 12.9, 13.1 and at last 23.1 s, a check on either side of each
  // moment.
  runSeconds(10.9);
  EXPECT_FALSE(pickUp.Vehilceobj) << "nothing before 11 s";
  runSeconds(0.2);
  ASSERT_TRUE(pickUp.Vehilceobj);
  EXPECT_EQ(pickUp.Vehilceobj->name(), "Bike1") << "the chosen vehicle, not Vehiclename";
  // Height is left out of the comparison, as the vehicle is already falling.
  const glm::vec3 gap = pickUp.Vehilceobj->transform().position() - place.transform().position();
  EXPECT_LT(std::hypot(gap.x, gap.z), 1e-3f) << "made over Vehiclepos (and falling: there is no floor)";
  EXPECT_TRUE(pickUp.Vehilceobj->shownSelf());
  runSeconds(1.8);
  EXPECT_TRUE(pickUp.Vehilceobj->shownSelf()) << "shown until 13 s";
  runSeconds(0.2);
  EXPECT_FALSE(pickUp.Vehilceobj->shownSelf()) << "hidden at 13 s";
  runSeconds(10.0);
  EXPECT_FALSE(pickUp.Vehilceobj->shownSelf()) << "until the rider collects it";
}

TEST_F(Spawn, ARiderStartPointMovesItselfAndSaysWhenItHasNoPlace) {
  engine::random().reseed(7);
  engine::SceneObject& o = engine::SceneObject::create("PlayerStart");
  o.transform().setPosition({0.f, 1.f, 0.f});
  auto& start = o.add<game::Instantiateplayer>();
  const glm::vec3 p = o.transform().position();
  // The same range as a pick-up point, -10 to 9 in x and z, with the height kept.
  EXPECT_TRUE(p.x >= -10.f && p.x <= 9.f && p.z >= -10.f && p.z <= 9.f && p.y == 1.f);
  EXPECT_EQ(game::Instantiateplayer::myTrans.get(), &o);
  // Logging is on for both halves, so the missing message in the first means that nothing was
  // reported, not that the log was off.
  engine::Log::setEnabled(true);
  {
    testing_support::LogCapture log;
    start.Createplayernow();
    EXPECT_FALSE(log.contains("No Trans for Char."));
    o.destroy();
    runFrames(1);
    auto& another = engine::SceneObject::create("Other").add<game::Instantiateplayer>();
    // Cleared after the component is added, because adding it sets myTrans to its own object.
    game::Instantiateplayer::myTrans = nullptr;
    another.Createplayernow();
    EXPECT_TRUE(log.contains("No Trans for Char."));
  }
  // The switch is static, so it is turned off again for the tests that follow.
  engine::Log::setEnabled(false);
}

}  // namespace
