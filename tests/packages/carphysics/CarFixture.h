#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "packages/carphysics/CarController.h"
#include "tests/support/EngineFixture.h"

namespace car_test {

// An engine with the physics world, a flat floor and test cars: a 1200 kg box on four
// wheel colliders, 4 m long and 1.8 m wide, with a body node of three dentable panels
// (bonnet, cabin, boot). simulate() runs one physics step a frame.
class CarFixture : public testing_support::EngineFixture {
 protected:
  CarFixture();

  // A static box whose top is at y = 0.
  engine::SceneObject& makeFloor(float size = 3000.f);
  // A static wall 1 m thick, `width` wide and 3 m high, its face towards -z at `z`,
  // turned by `yaw` degrees about that face's middle.
  engine::SceneObject& makeWall(float z, float width = 40.f, float yaw = 0.f, float x = 0.f);
  // A car with this tuning at `at` (its root 0.5 m up drops onto its wheels), facing +z
  // turned by `yaw`; settled on its springs when `settle` is set.
  carphysics::CarController& makeCar(const carphysics::CarSetting& setting = {}, const glm::vec3& at = {0.f, 0.5f, 0.f},
                                     float yaw = 0.f, bool settle = true);

  void simulate(double seconds);
  void simulateSteps(int steps);
  // Full throttle until the forward speed reaches `kmh`; the seconds it took, or -1.
  double accelerateTo(carphysics::CarController& car, float kmh, double limit);
  // Holds the car at `kmh` along its nose (teleporting its speed), before a step.
  static void holdSpeed(carphysics::CarController& car, float kmh);

  static engine::RigidBody& body(const carphysics::CarController& car) { return *car.object().get<engine::RigidBody>(); }
  static glm::vec3 position(const carphysics::CarController& car) { return car.transform().position(); }
  static float yawDegrees(const carphysics::CarController& car);

  engine::PhysicsWorld& world;
};

}  // namespace car_test
