#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/scenes/BikeTemplate.h"
#include "game/vehicles/BikeControl.h"
#include "game/vehicles/BikeTuning.h"
#include "tests/support/EngineFixture.h"

namespace bike_test {

// An engine with the physics world and the bike templates, a flat test course, and bikes
// built from primitives by the game's own template. simulate() runs frames of one physics
// step each (0.02 s), so every step is followed by the bike's frame.
class BikeFixture : public testing_support::EngineFixture {
 protected:
  BikeFixture();

  // A static box whose top is at y = 0, tagged as a surface of the bike's table.
  engine::SceneObject& makeFloor(const std::string& tag = "street", float size = 2000.f);
  // A straight ramp rising along +z from the floor at `startZ`, `length` m long up its
  // slope, `degrees` steep and 4 m wide.
  engine::SceneObject& makeRamp(float startZ, float length, float degrees);
  // A bike on the template's body and wiring with this tuning, its root at `at`
  // (0.45 m up: it drops onto its wheels), facing along +z turned by `yaw` degrees.
  game::BikeControl& spawn(const game::BikeTuning& tuning = {}, const glm::vec3& at = {0.f, 0.45f, 0.f},
                           float yaw = 0.f);
  game::BikeControllerBase& spawnWith(game::BikeTemplate::Driver driver, const game::BikeTuning& tuning,
                                      const glm::vec3& at, float yaw = 0.f);
  // A bike on the floor, settled on its springs, in `gear` of a manual gearbox with
  // neutral off (so nothing shifts by itself), throttle closed.
  game::BikeControl& settledManualBike(int gear, game::BikeTuning tuning = {});
  // The template "Vehicles/<name>" tuned by its content file.
  game::BikeControl& spawnFromContent(const std::string& name, const glm::vec3& at = {0.f, 0.45f, 0.f});

  void simulate(double seconds);
  void simulateSteps(int steps);
  // Runs `steps` steps, calling `before` ahead of each one.
  template <class F>
  void simulateSteps(int steps, F before) {
    for (int i = 0; i < steps; ++i) {
      before(i);
      simulateSteps(1);
    }
  }
  // Lets game time pass with the bike switched off, so its own steps change nothing.
  void waitWithBikeOff(game::BikeControllerBase& bike, double seconds);

  // Touch-mode riding: the on-screen pedals and steering.
  static void ride(game::BikeControllerBase& bike, float forward, float back = 0.f, float steerTo = 0.f);

  static glm::vec3 position(const game::BikeControllerBase& bike) { return bike.transform().position(); }
  static float forwardSpeed(const game::BikeControllerBase& bike);  // m/s along the bike's nose
  static float uprightness(const game::BikeControllerBase& bike);   // the bike's up · world up
  static engine::RigidBody& body(const game::BikeControllerBase& bike) { return *bike.object().get<engine::RigidBody>(); }
  static engine::WheelCollider& front(const game::BikeControllerBase& bike) { return *bike.wheel(0).collider; }
  static engine::WheelCollider& rear(const game::BikeControllerBase& bike) { return *bike.wheel(1).collider; }
  // Holds the bike at a speed (the bike's unit) along its nose, before a step.
  static void holdSpeed(game::BikeControllerBase& bike, float speed);

  engine::PhysicsWorld& world;
};

}  // namespace bike_test
