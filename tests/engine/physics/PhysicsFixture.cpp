/*
 * Builds the scenes the physics tests share and steps them. The make functions create an object,
 * place it and then add its colliders and, where it should move, a rigid body; carts and bikes add
 * their wheels as child objects through addWheel. Time runs in frames exactly one physics step
 * long, so a test's seconds turn into a known number of steps. ContactLog writes down events as
 * text that tests can compare.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using engine::SceneObject;

void ContactLog::onTriggerEnter(engine::Collider& other) { lines.push_back("enter:" + other.object().name()); }
void ContactLog::onTriggerExit(engine::Collider& other) { lines.push_back("exit:" + other.object().name()); }
// A collision goes into both lists, a trigger event into lines alone. Once a trigger event has
// been logged, the same index no longer means the same event in the two.
void ContactLog::onCollisionEnter(const engine::Collision& c) {
  lines.push_back("hit:" + c.object().name());
  hits.push_back(c);
}

// The torque is stored in the wheels and stays until it is set again.
void Cart::drive(float torque) {
  wheels[2]->motorTorque = wheels[3]->motorTorque = torque;
}

// This leaves the motor torque alone, so a test that wants the cart to stop calls drive(0) as
// well.
void Cart::brake(float torque) {
  for (auto* w : wheels) w->brakeTorque = torque;
}

// The wheel is a child of the vehicle, so `at` is measured from the vehicle's root.
engine::WheelCollider& PhysicsFixture::addWheel(SceneObject& vehicle, const std::string& name, const glm::vec3& at,
                                                const WheelBuild& build) {
  SceneObject& w = SceneObject::create(name, &vehicle);
  w.transform().setLocalPosition(at);
  auto& wheel = w.add<engine::WheelCollider>();
  wheel.radius = build.radius;
  wheel.mass = build.mass;
  wheel.suspensionDistance = build.travel;
  wheel.suspensionSpring = build.spring;
  return wheel;
}

// The engine comes from the base class and so exists before world is bound to the module added
// here.
PhysicsFixture::PhysicsFixture() : world(engine.addModule<engine::PhysicsWorld>()) {}

void PhysicsFixture::simulateSteps(int steps) { runFrames(steps, engine::Time::kPhysicsStep); }

// Rounding instead of cutting off keeps a step from being lost when the division comes out
// slightly low: 0.1 s is five steps even if the quotient is 4.9999.
void PhysicsFixture::simulate(double seconds) { simulateSteps(int(std::lround(seconds / engine::Time::kPhysicsStep))); }

SceneObject& PhysicsFixture::makeFloor(float size, int layer) {
  SceneObject& floor = SceneObject::create("Floor");
  floor.setLayer(layer);
  // The box is 1 m thick, so its middle goes half a metre down.
  floor.transform().setPosition({0.f, -0.5f, 0.f});
  floor.add<engine::BoxCollider>(glm::vec3(size, 1.f, size));
  return floor;
}

SceneObject& PhysicsFixture::makeBox(const std::string& name, const glm::vec3& position, const glm::vec3& size, float mass) {
  SceneObject& box = SceneObject::create(name);
  box.transform().setPosition(position);
  box.add<engine::BoxCollider>(size);
  // A box made with mass 0 has no rigid body, so bodyOf must not be used on it.
  if (mass > 0.f) box.add<engine::RigidBody>().setMass(mass);
  return box;
}

// Unlike makeBox, this adds a rigid body whatever the mass, so 0 does not make a static ball.
SceneObject& PhysicsFixture::makeSphere(const std::string& name, const glm::vec3& position, float radius, float mass) {
  SceneObject& ball = SceneObject::create(name);
  ball.transform().setPosition(position);
  ball.add<engine::SphereCollider>(radius);
  ball.add<engine::RigidBody>().setMass(mass);
  return ball;
}

SceneObject& PhysicsFixture::makeTrigger(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                                         const std::string& tag) {
  SceneObject& volume = SceneObject::create(name);
  volume.setTag(tag);
  volume.transform().setPosition(position);
  volume.add<engine::BoxCollider>(size).setTrigger(true);
  return volume;
}

Cart PhysicsFixture::makeCart(const glm::vec3& position, float mass) {
  Cart cart;
  cart.root = &SceneObject::create("Cart");
  cart.root->transform().setPosition(position);
  // The underside of this box is 0.1 below the root (0.1 - 0.4 / 2), which is where the cart rests
  // when its wheels are off.
  cart.root->add<engine::BoxCollider>(glm::vec3(1.4f, 0.4f, 2.4f), glm::vec3(0.f, 0.1f, 0.f));
  cart.body = &cart.root->add<engine::RigidBody>();
  cart.body->setMass(mass);
  // Front left, front right, back left, back right, with +z ahead. Cart::drive relies on the back
  // pair being 2 and 3.
  const glm::vec3 spots[] = {{-0.7f, 0.f, 1.f}, {0.7f, 0.f, 1.f}, {-0.7f, 0.f, -1.f}, {0.7f, 0.f, -1.f}};
  for (std::size_t i = 0; i < 4; ++i)
    cart.wheels[i] = &addWheel(*cart.root, "Wheel" + std::to_string(i), spots[i], {0.35f, 20.f, 0.3f, {35000.f, 4500.f, 0.5f}});
  return cart;
}

Bike PhysicsFixture::makeBike(const glm::vec3& position, float mass) {
  Bike bike;
  bike.root = &SceneObject::create("Bike");
  bike.root->transform().setPosition(position);
  bike.root->add<engine::BoxCollider>(glm::vec3(0.4f, 0.5f, 1.4f), glm::vec3(0.f, 0.35f, 0.f));
  bike.body = &bike.root->add<engine::RigidBody>();
  bike.body->setMass(mass);
  bike.body->setConstraints(engine::BodyConstraints::FreezeRotationZ);
  bike.body->setCenterOfMass({0.f, -0.2f, 0.f});
  // Radius 0.3 plus half of the 0.2 travel gives the resting height of 0.4.
  const WheelBuild heavy{0.3f, 1000.f, 0.2f, {35000.f, 4000.f, 0.5f}};
  bike.wheels[0] = &addWheel(*bike.root, "FrontWheel", {0.f, 0.f, 0.75f}, heavy);
  bike.wheels[1] = &addWheel(*bike.root, "BackWheel", {0.f, 0.f, -0.75f}, heavy);
  // The wheels move to layer 11 after their colliders were added, while the bike's box stays on
  // its own layer.
  for (auto* w : bike.wheels) w->object().setLayer(11);
  return bike;
}

}  // namespace physics_test
