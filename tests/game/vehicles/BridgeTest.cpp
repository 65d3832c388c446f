// The control bridges and the vehicle record: the bike setters with and without a bike,
// switching a record's controllers on, the on-screen controls worked by a finger and by
// the keyboard, and the roll hold of CheckBike.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Euler.h"
#include "engine/core/EventNames.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RayBlocker.h"
#include "game/scenes/CarTemplate.h"
#include "game/scenes/VehicleControls.h"
#include "game/vehicles/Bikecontrolinputcontrol.h"
#include "game/vehicles/Canvashandler.h"
#include "game/vehicles/CheckBike.h"
#include "game/vehicles/CheckVehilcestatusnow.h"
#include "game/vehicles/Motrvehilceinputcontrol.h"
#include "packages/carphysics/CarController.h"
#include "packages/racingbike/MotorbikeController.h"
#include "tests/game/vehicles/BikeFixture.h"

namespace {

using game::Bikecontrolinputcontrol;
using game::BikeControl;

// GoogleTest builds a new fixture object for each test, so the templates are defined again before
// each test body. The tests that create "Vehicles/Car1" or "Vehicles/Car2" rely on this.
class Bridges : public bike_test::BikeFixture {
 protected:
  Bridges() { game::CarTemplate::defineAll(engine.templates()); }
  // Each call creates another scene object with its own bridge, and the newest is expected in Obj.
  // A test should therefore call this once and keep the reference.
  Bikecontrolinputcontrol& bridge() {
    return engine::SceneObject::create("BikeControls").add<Bikecontrolinputcontrol>();
  }
  // The five values all differ from the 0 and false of an untouched bike, so one that gets through
  // shows up. The back pedal is negative, which is the sign the bike expects.
  static void setAll(Bikecontrolinputcontrol& b) {
    b.BikeAccelForward(0.8f);
    b.BikeAccelBack(-0.6f);
    b.BikeSteer(0.5f);
    b.BikeHandBrake(true);
    b.BikeShift(true);
  }
  // Neither the child lookup nor the component lookup is checked. A name that is not on the canvas
  // would therefore crash the test instead of failing an expectation.
  static engine::Button& control(engine::SceneObject& canvas, const char* name) {
    return *canvas.findChild(name)->get<engine::Button>();
  }
};

TEST_F(Bridges, WithoutABikeTheSettersChangeNothing) {
  makeFloor();
  BikeControl& bike = spawn();
  auto& b = bridge();
  EXPECT_EQ(Bikecontrolinputcontrol::Obj.get(), &b);
  setAll(b);  // no bike bridged
  EXPECT_EQ(bike.accelFwd, 0.f);
  EXPECT_EQ(bike.accelBack, 0.f);
  EXPECT_EQ(bike.steerAmount, 0.f);
  EXPECT_FALSE(bike.brake);
  EXPECT_FALSE(bike.shift);
  // Second half: the bridge now has a bike, but it is destroyed before the setters run. The frame
  // after destroy() lets the removal take effect, and from there the reference named bike must not
  // be used.
  b.bikeScript = &bike;
  bike.object().destroy();
  runFrames(1);
  setAll(b);  // the bridged bike is gone: still nothing, and no crash
  // Nothing in the test clears bikeScript. It must read as unset by itself once its bike is gone,
  // which is what lets the setters skip it.
  EXPECT_FALSE(b.bikeScript);
}

TEST_F(Bridges, WithABikeEachSetterWritesItsInputAndSteeringFollowsAtTheStepRate) {
  makeFloor();
  BikeControl& bike = spawn();
  simulate(0.5);
  // Both lines are needed for the step below. An inactive bike zeroes its inputs during a step,
  // and in simple mode it reads the axes instead of the values written here.
  bike.controlMode = game::ControlMode::touch;
  bike.activeControl = true;
  auto& b = bridge();
  b.bikeScript = &bike;
  setAll(b);
  // These are checked before any physics step runs, so they show that the setters write straight
  // to the bike's fields.
  EXPECT_EQ(bike.accelFwd, 0.8f);
  EXPECT_EQ(bike.accelBack, -0.6f);
  EXPECT_EQ(bike.steerAmount, 0.5f);
  EXPECT_TRUE(bike.brake);
  EXPECT_TRUE(bike.shift);
  // The wanted steering is already 0.5 here, but the smoothed steer has not moved yet. One step
  // may add only 0.07, so from 0 it becomes 0.07 and not 0.5.
  const float before = bike.steer;
  simulateSteps(1);
  EXPECT_NEAR(bike.steer - before, 0.07f, 1e-6f) << "toward 0.5 by at most 0.07 a step";
}

TEST_F(Bridges, EnablingABikeRecordSwitchesOnBothBikeControllersWithDynamicBodies) {
  makeFloor();
  BikeControl& bike = spawn();
  auto& record = *bike.object().get<game::CheckVehilcestatusnow>();
  // A racing-package bike of its own, beside it.
  engine::SceneObject& other = engine::SceneObject::create("RacingBike");
  other.transform().setPosition({5.f, 0.5f, 0.f});
  other.add<engine::BoxCollider>(glm::vec3(0.3f, 0.4f, 1.2f));
  auto& otherBody = other.add<engine::RigidBody>();
  auto& racer = other.add<racingbike::MotorbikeController>();
  // The record now refers to two controllers on two separate objects, each with its own body. That
  // makes it visible which of them a call reaches.
  record._MotorbikeController = &racer;
  // Everything is first put in the opposite state: controllers off, bodies kinematic. Otherwise
  // the expectations after EnableVehilcenow() could pass on the starting values alone.
  bike.setEnabled(false);
  racer.setEnabled(false);
  body(bike).setKinematic(true);
  otherBody.setKinematic(true);

  record.EnableVehilcenow();
  EXPECT_TRUE(bike.enabled());
  EXPECT_TRUE(racer.enabled());
  EXPECT_FALSE(body(bike).isKinematic());
  EXPECT_FALSE(otherBody.isKinematic());

  // This call is narrower than the one above. It reaches the BikeControl bike's body, while the
  // racing bike's body stays dynamic even though the record still points to that controller.
  record.Makeiskinematic();
  EXPECT_TRUE(body(bike).isKinematic()) << "the BikeControl bike's body";
  EXPECT_FALSE(otherBody.isKinematic()) << "not the racing bike's";

  // The racer is switched off again so that its coming back on proves the call went past the unset
  // reference and did not stop there.
  record._Bikecontrolref = nullptr;
  racer.setEnabled(false);
  record.EnableVehilcenow();  // an unset bike controller is skipped
  EXPECT_TRUE(racer.enabled());
}

TEST_F(Bridges, EnablingACarRecordSwitchesOnItsCarController) {
  makeFloor();
  auto made = engine.templates().create("Vehicles/Car1");
  // The result must be checked before it is opened. In the next line the inner star unwraps the
  // result and the outer one follows the pointer to the created object's record.
  ASSERT_TRUE(made.ok());
  auto& record = *(*made)->get<game::CheckVehilcestatusnow>();
  // An assertion and not an expectation, because the following lines dereference _MotrController,
  // which is the controller a car record needs.
  ASSERT_EQ(record._Currentvehicle, game::Vehicletype::Car);
  record._MotrController->setEnabled(false);
  record.EnableVehilcenow();
  EXPECT_TRUE(record._MotrController->enabled());
}

TEST_F(Bridges, TheBikeCanvasWorksTheBridgedBikeByFingerAndByKeyboard) {
  makeFloor();
  BikeControl& bike = spawn();
  // build() makes both canvases with their bridges on them, so the two Obj pointers below are
  // valid only after it has run.
  const auto canvases = game::VehicleControls::build();
  auto& b = *Bikecontrolinputcontrol::Obj;
  EXPECT_EQ(&b.object(), canvases.bike);
  EXPECT_EQ(&game::Motrvehilceinputcontrol::Obj->object(), canvases.car);
  b.bikeScript = &bike;

  // No frame runs between the press and the check, so a button must write to the bike at once: its
  // full value on the way down and 0 on the way up.
  control(*canvases.bike, "Accelerate").pointerDown();
  EXPECT_EQ(bike.accelFwd, 1.f);
  control(*canvases.bike, "Accelerate").pointerUp();
  EXPECT_EQ(bike.accelFwd, 0.f);
  control(*canvases.bike, "Brake").pointerDown();
  EXPECT_EQ(bike.accelBack, -1.f) << "the back pedal is negative";
  control(*canvases.bike, "Brake").pointerUp();
  control(*canvases.bike, "SteerLeft").pointerDown();
  EXPECT_EQ(bike.steerAmount, -1.f);
  control(*canvases.bike, "SteerLeft").pointerUp();
  EXPECT_EQ(bike.steerAmount, 0.f);
  control(*canvases.bike, "Boost").pointerDown();
  EXPECT_TRUE(bike.shift);
  control(*canvases.bike, "Boost").pointerUp();
  EXPECT_FALSE(bike.shift);

  engine::Input& in = engine::input();
  // Unlike the buttons, held axes and keys reach the bike only when a frame runs. The half-way
  // Horizontal value must arrive as 0.5, so it is not rounded to full lock.
  in.holdAxis("Vertical", 1.f);
  in.holdAxis("Horizontal", 0.5f);
  in.setKey(engine::Key::LeftShift, true);
  runFrames(1);
  EXPECT_EQ(bike.accelFwd, 1.f);
  EXPECT_EQ(bike.steerAmount, 0.5f);
  EXPECT_TRUE(bike.shift);
  // One axis works two pedals. At -1 the forward pedal must fall back to 0 while the back pedal
  // takes -1; leaving the old 1 in place would keep the throttle open.
  in.holdAxis("Vertical", -1.f);
  runFrames(1);
  EXPECT_EQ(bike.accelFwd, 0.f);
  EXPECT_EQ(bike.accelBack, -1.f);
  // Letting go has to write zeros too. The frame after the release is what carries them to the
  // bike.
  in.releaseAxis("Vertical");
  in.releaseAxis("Horizontal");
  in.setKey(engine::Key::LeftShift, false);
  runFrames(1);
  EXPECT_EQ(bike.accelBack, 0.f);
  EXPECT_FALSE(bike.shift);
}

TEST_F(Bridges, TheCarCanvasDrivesTheCarBeingDrivenAndNotAParkedOne) {
  makeFloor();
  const auto canvases = game::VehicleControls::build();
  auto made = engine.templates().create("Vehicles/Car1", {0.f, 0.5f, 0.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
  ASSERT_TRUE(made.ok());
  carphysics::CarController& car = *(*made)->get<game::CheckVehilcestatusnow>()->_MotrController;
  // The second car stands 8 units to the side, clear of the first one's start. Its controller is
  // switched off, and that is what makes it the parked one.
  auto parked = engine.templates().create("Vehicles/Car2", {8.f, 0.5f, 0.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
  ASSERT_TRUE(parked.ok());
  carphysics::CarController& other = *(*parked)->get<carphysics::CarController>();
  other.setEnabled(false);
  control(*canvases.car, "Accelerate").pointerDown();
  control(*canvases.car, "SteerRight").pointerDown();
  control(*canvases.car, "Handbrake").pointerDown();
  EXPECT_EQ(car.gasInput, 1.f);
  EXPECT_EQ(car.steerInput, 1.f);
  EXPECT_EQ(car.handbrakeInput, 1.f);
  // The handbrake is let go before time passes, as the speed check needs a car that is free to
  // move. Throttle and steering stay held through the two seconds.
  control(*canvases.car, "Handbrake").pointerUp();
  simulate(2.0);
  EXPECT_GT(car.forwardSpeedKmh(), 5.f) << "the finger drives it, turning on full lock";
  control(*canvases.car, "Accelerate").pointerUp();
  EXPECT_EQ(car.gasInput, 0.f);
  EXPECT_EQ(other.gasInput, 0.f) << "the parked car heard nothing";
  EXPECT_EQ(other.steerInput, 0.f);
  // The reference point lies at height 0 although the car was created at 0.5. A limit of 0.6
  // therefore accepts both the starting height and the drop onto the wheels, but no real driving.
  EXPECT_LT(glm::length(other.transform().position() - glm::vec3(8.f, 0.f, 0.f)), 0.6f);

  // The car's brake pedal is positive: -1 on the axis becomes a brakeInput of 1. The bike's back
  // pedal keeps the minus sign.
  engine::input().holdAxis("Vertical", -1.f);
  runFrames(1);
  EXPECT_EQ(car.brakeInput, 1.f) << "the keyboard works the same pedals";
  engine::input().releaseAxis("Vertical");
  runFrames(1);
  EXPECT_EQ(car.brakeInput, 0.f);
}

TEST_F(Bridges, ACanvasHandlerSwitchesTheCanvasPartsWithItsObject) {
  const auto canvases = game::VehicleControls::build();
  engine::SceneObject& o = *canvases.bike;
  // Hiding the object has to reach three separate components. The ray blocker matters as much as
  // the picture, since an enabled one on a hidden canvas could still take touches.
  o.hide();
  EXPECT_FALSE(o.get<engine::Canvas>()->enabled());
  EXPECT_FALSE(o.get<engine::CanvasScaler>()->enabled());
  EXPECT_FALSE(o.get<engine::RayBlocker>()->enabled());
  o.show();
  EXPECT_TRUE(o.get<engine::Canvas>()->enabled());
  EXPECT_TRUE(o.get<engine::RayBlocker>()->enabled());
  // The canvases are HUD panels: the event log says when each came and went.
  const auto hidden = eventsNamed(engine::ev::PageHidden);
  // back() on an empty list is undefined behaviour, so the test has to stop here if no event was
  // logged. The last entry is read because building the canvases may have logged earlier ones.
  ASSERT_FALSE(hidden.empty());
  EXPECT_EQ(hidden.back().text("page"), "Bikecontrolinputcontrol");
  EXPECT_EQ(eventsNamed(engine::ev::PageShown).back().text("page"), "Bikecontrolinputcontrol");
}

TEST_F(Bridges, CheckBikeClearsTheRollAndFreezesItEveryStep) {
  engine::SceneObject& o = engine::SceneObject::create("Bike");
  o.add<engine::BoxCollider>(glm::vec3(0.3f, 0.4f, 1.2f));
  auto& rb = o.add<engine::RigidBody>();
  // There is no floor here, so gravity is switched off to keep the body from falling during the
  // step.
  rb.setUseGravity(false);
  engine::SceneObject& mainObj = engine::SceneObject::create("Main", &o);
  // All three angles are non-zero so that the test can tell clearing the roll from resetting the
  // whole rotation: 10 and 40 must survive while 25 becomes 0. The parent is unrotated, so world
  // and local angles agree.
  mainObj.transform().setRotation(engine::quatFromEuler({10.f, 40.f, 25.f}));
  auto& check = o.add<game::CheckBike>();
  check.Mainobj = &mainObj.transform();
  check.Rigidbodyobj = &rb;
  simulateSteps(1);
  const glm::vec3 e = mainObj.transform().eulerAngles();
  EXPECT_NEAR(e.x, 10.f, 1e-3f);
  EXPECT_NEAR(e.y, 40.f, 1e-3f);
  // A full turn counts as no roll: both 0 and 360 come out of the remainder as 0.
  EXPECT_NEAR(std::fmod(e.z + 360.f, 360.f), 0.f, 1e-3f);
  EXPECT_TRUE(engine::freezes(rb.constraints(), engine::BodyConstraints::FreezeRotationZ));
}

}  // namespace
