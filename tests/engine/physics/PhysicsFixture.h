#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace physics_test {

// Keeps every trigger and collision event its object hears, in order:
// "enter:<other object>", "exit:<other object>", "hit:<other object>".
class ContactLog : public engine::Component {
 public:
  std::vector<std::string> lines;
  std::vector<engine::Collision> hits;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& c) override;
};

// A four-wheel cart on wheel colliders: wheels 0 and 1 at the front (left, right), 2 and 3
// at the back.
struct Cart {
  engine::SceneObject* root = nullptr;
  engine::RigidBody* body = nullptr;
  std::array<engine::WheelCollider*, 4> wheels{};
  void drive(float torque);  // back wheels
  void brake(float torque);  // all wheels
};

// A two-wheel vehicle in the shape of a motorbike: front wheel 0, back wheel 1, its roll
// frozen, heavy wheels and stiff springs.
struct Bike {
  engine::SceneObject* root = nullptr;
  engine::RigidBody* body = nullptr;
  std::array<engine::WheelCollider*, 2> wheels{};
};

// An engine with the physics world installed, a floor when asked, and simulate(seconds)
// running whole physics steps (one per frame).
class PhysicsFixture : public testing_support::EngineFixture {
 protected:
  PhysicsFixture();

  void simulate(double seconds);
  void simulateSteps(int steps);

  // A static box whose top is at y = 0.
  engine::SceneObject& makeFloor(float size = 400.f, int layer = 0);
  // A dynamic box (or static when mass is 0) with its middle at `position`.
  engine::SceneObject& makeBox(const std::string& name, const glm::vec3& position, const glm::vec3& size = glm::vec3(1.f),
                               float mass = 1.f);
  engine::SceneObject& makeSphere(const std::string& name, const glm::vec3& position, float radius, float mass);
  engine::SceneObject& makeTrigger(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                                   const std::string& tag = "Untagged");
  // On ground at y = 0 a cart's root comes to rest near y = 0.5 and a bike's near 0.4
  // (suspension top, minus the travel left at the target position, minus the radius).
  Cart makeCart(const glm::vec3& position, float mass = 400.f);
  struct WheelBuild {
    float radius, mass, travel;
    engine::SuspensionSpring spring;
  };
  // A wheel collider on a new child object of the vehicle, with the default friction curves.
  static engine::WheelCollider& addWheel(engine::SceneObject& vehicle, const std::string& name, const glm::vec3& at,
                                         const WheelBuild& build);
  Bike makeBike(const glm::vec3& position, float mass = 250.f);

  static engine::RigidBody& bodyOf(engine::SceneObject& o) { return *o.get<engine::RigidBody>(); }
  static float height(const engine::SceneObject& o) { return o.transform().position().y; }

  engine::PhysicsWorld& world;
};

}  // namespace physics_test
