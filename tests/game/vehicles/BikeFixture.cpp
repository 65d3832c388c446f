/*
 * Builds the test course and its bikes on a real physics world and drives them step by step. The
 * constructor adds the physics module and registers the game's bike templates, which the spawn
 * functions then instantiate. A test usually makes a floor, spawns a bike, sets its controls with
 * ride() and lets time pass with simulate(), which ends in frames of one physics step.
 */
#include "tests/game/vehicles/BikeFixture.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Euler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/scenes/BikeTemplate.h"

namespace bike_test {

BikeFixture::BikeFixture() : world(engine.addModule<engine::PhysicsWorld>()) {
  game::BikeTemplate::defineAll(engine.templates());
}

engine::SceneObject& BikeFixture::makeFloor(const std::string& tag, float size) {
  engine::SceneObject& floor = engine::SceneObject::create("Floor");
  floor.setTag(tag);
  // The box is 1 m thick and centred at -0.5, which puts its top at 0.
  floor.transform().setPosition({0.f, -0.5f, 0.f});
  floor.add<engine::BoxCollider>(glm::vec3(size, 1.f, size));
  return floor;
}

engine::SceneObject& BikeFixture::makeRamp(float startZ, float length, float degrees) {
  const float a = glm::radians(degrees);
  const glm::vec3 along(0.f, std::sin(a), std::cos(a)), up(0.f, std::cos(a), -std::sin(a));
  engine::SceneObject& ramp = engine::SceneObject::create("Ramp");
  ramp.setTag("street");
  // A slab 1 m thick whose top surface starts at floor level.
  ramp.transform().setPosition(glm::vec3(0.f, 0.f, startZ) - up * 0.5f + along * (length / 2.f));
  // Negative, because a positive pitch would tip the +z end down, against `along`.
  ramp.transform().setEulerAngles({-degrees, 0.f, 0.f});
  ramp.add<engine::BoxCollider>(glm::vec3(4.f, 1.f, length));
  return ramp;
}

game::BikeControllerBase& BikeFixture::spawnWith(game::BikeTemplate::Driver driver, const game::BikeTuning& tuning,
                                                 const glm::vec3& at, float yaw) {
  // Defined again on every call so that the bike gets this call's tuning, which the lambda holds
  // by value.
  engine.templates().define("Tests/Bike", [tuning, driver](engine::SceneObject& root) {
    game::BikeTemplate::build(root, tuning, driver);
  });
  auto made = engine.templates().create("Tests/Bike", at, engine::quatFromEuler({0.f, yaw, 0.f}));
  return *(*made)->get<game::BikeControllerBase>();
}

game::BikeControl& BikeFixture::spawn(const game::BikeTuning& tuning, const glm::vec3& at, float yaw) {
  // The cast is unchecked and relies on the Player driver building a BikeControl.
  return static_cast<game::BikeControl&>(spawnWith(game::BikeTemplate::Driver::Player, tuning, at, yaw));
}

game::BikeControl& BikeFixture::settledManualBike(int gear, game::BikeTuning tuning) {
  tuning.setting.automaticGear = false;
  game::BikeControl& bike = spawn(tuning);
  // The bike settles before the gear is set, so the drop onto the wheels is over by then.
  simulate(1.5);
  bike.currentGear = gear;
  bike.NeutralGear = false;
  ride(bike, 0.f);
  return bike;
}

void BikeFixture::waitWithBikeOff(game::BikeControllerBase& bike, double seconds) {
  bike.setEnabled(false);
  simulate(seconds);
  bike.setEnabled(true);
}

void BikeFixture::holdSpeed(game::BikeControllerBase& bike, float speed) {
  // Replaces the whole velocity, so any fall or sideways slide is lost too. Dividing by
  // kSpeedFactor turns the bike's unit into m/s.
  body(bike).setVelocity(bike.transform().forward() * (speed / game::BikeControllerBase::kSpeedFactor));
}

game::BikeControl& BikeFixture::spawnFromContent(const std::string& name, const glm::vec3& at) {
  auto made = engine.templates().create(std::string(game::BikeTemplate::kVehiclesFolder) + name, at,
                                        glm::quat(1.f, 0.f, 0.f, 0.f));
  return *(*made)->get<game::BikeControl>();
}

void BikeFixture::simulateSteps(int steps) { runFrames(steps, engine::Time::kPhysicsStep); }

// Rounded, since a quotient such as 2.0 / 0.02 can come out just under 100 and truncation would
// lose a step.
void BikeFixture::simulate(double seconds) { simulateSteps(int(std::lround(seconds / engine::Time::kPhysicsStep))); }

void BikeFixture::ride(game::BikeControllerBase& bike, float forward, float back, float steerTo) {
  bike.controlMode = game::ControlMode::touch;
  bike.activeControl = true;
  bike.accelFwd = forward;
  bike.accelBack = back;
  bike.steerAmount = steerTo;
}

float BikeFixture::forwardSpeed(const game::BikeControllerBase& bike) {
  // Negative when the bike rolls backwards.
  return glm::dot(bike.object().get<engine::RigidBody>()->velocity(), bike.transform().forward());
}

float BikeFixture::uprightness(const game::BikeControllerBase& bike) { return bike.transform().up().y; }

}  // namespace bike_test
