/*
 * Builds the scene for car tests and steps it one physics step a frame. A test first makes a floor
 * and perhaps walls, then a car, which is built through an engine template and by default left to
 * run for a second. The time helpers all come down to simulateSteps(), so measured times are whole
 * numbers of physics steps. Angles go in and come out in degrees, with 0 facing +z.
 */
#include "tests/packages/carphysics/CarFixture.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Euler.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TemplateLibrary.h"

namespace car_test {

namespace {

// The box mesh has sides of 1, so the local scale is the panel's size in metres.
engine::SceneObject& panel(engine::SceneObject& bodyNode, const char* name, glm::vec3 at, glm::vec3 size) {
  engine::SceneObject& o = engine::SceneObject::create(name, &bodyNode);
  o.transform().setLocalPosition(at);
  o.transform().setLocalScale(size);
  o.add<engine::MeshRenderer>(engine::Primitive::Box);
  return o;
}

}  // namespace

CarFixture::CarFixture() : world(engine.addModule<engine::PhysicsWorld>()) {}

engine::SceneObject& CarFixture::makeFloor(float size) {
  engine::SceneObject& floor = engine::SceneObject::create("Floor");
  floor.transform().setPosition({0.f, -0.5f, 0.f});
  floor.add<engine::BoxCollider>(glm::vec3(size, 1.f, size));
  return floor;
}

engine::SceneObject& CarFixture::makeWall(float z, float width, float yaw, float x) {
  engine::SceneObject& pivot = engine::SceneObject::create("WallPivot");
  pivot.transform().setPosition({x, 0.f, z});
  pivot.transform().setEulerAngles({0.f, yaw, 0.f});
  engine::SceneObject& wall = engine::SceneObject::create("Wall", &pivot);
  // The offset is half the height and half the thickness: the wall stands on y = 0 and its near
  // face passes through the pivot, so yaw turns it about that face.
  wall.transform().setLocalPosition({0.f, 1.5f, 0.5f});
  wall.add<engine::BoxCollider>(glm::vec3(width, 3.f, 1.f));
  return wall;
}

carphysics::CarController& CarFixture::makeCar(const carphysics::CarSetting& setting, const glm::vec3& at, float yaw,
                                               bool settle) {
  // The setting is captured by value because the stored builder must not hold a reference to the
  // caller's argument, which may be a temporary.
  engine.templates().define("Tests/Car", [setting](engine::SceneObject& root) {
    root.add<engine::BoxCollider>(glm::vec3(1.8f, 0.6f, 4.f), glm::vec3(0.f, 0.4f, 0.f));
    root.add<engine::RigidBody>().setMass(1200.f);
    auto& car = root.add<carphysics::CarController>();
    car.setting = setting;
    engine::SceneObject& bodyNode = engine::SceneObject::create("Body", &root);
    panel(bodyNode, "Bonnet", {0.f, 0.45f, 1.4f}, {1.8f, 0.5f, 1.2f});
    panel(bodyNode, "Cabin", {0.f, 0.7f, -0.1f}, {1.7f, 1.f, 1.8f});
    panel(bodyNode, "Boot", {0.f, 0.45f, -1.5f}, {1.8f, 0.5f, 1.f});
    car.body = &bodyNode.transform();
    // Places, names and car.wheels share one order: front left, front right, rear left, rear
    // right.
    const glm::vec3 places[4] = {{-0.8f, 0.f, 1.3f}, {0.8f, 0.f, 1.3f}, {-0.8f, 0.f, -1.3f}, {0.8f, 0.f, -1.3f}};
    const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    for (int i = 0; i < 4; ++i) {
      engine::SceneObject& w = engine::SceneObject::create(names[i], &root);
      w.transform().setLocalPosition(places[i]);
      car.wheels[std::size_t(i)].collider = &w.add<engine::WheelCollider>();
    }
  });
  auto made = engine.templates().create("Tests/Car", at, engine::quatFromEuler({0.f, yaw, 0.f}));
  auto& car = *(*made)->get<carphysics::CarController>();
  if (settle) simulate(1.0);
  return car;
}

void CarFixture::simulateSteps(int steps) { runFrames(steps, engine::Time::kPhysicsStep); }

// Rounding to the nearest step keeps a quotient just below a whole number from losing one.
void CarFixture::simulate(double seconds) { simulateSteps(int(std::lround(seconds / engine::Time::kPhysicsStep))); }

double CarFixture::accelerateTo(carphysics::CarController& car, float kmh, double limit) {
  // The throttle stays down after the return, whether or not the speed was reached.
  car.gasInput = 1.f;
  car.brakeInput = 0.f;
  for (int step = 1; step <= int(limit / engine::Time::kPhysicsStep); ++step) {
    simulateSteps(1);
    if (car.forwardSpeedKmh() >= kmh) return step * double(engine::Time::kPhysicsStep);
  }
  return -1.0;
}

void CarFixture::holdSpeed(carphysics::CarController& car, float kmh) {
  // 3.6 km/h is 1 m/s, so 90 becomes 25. Sideways and falling speed are replaced too.
  body(car).setVelocity(car.transform().forward() * (kmh / 3.6f));
}

float CarFixture::yawDegrees(const carphysics::CarController& car) {
  const glm::vec3 f = car.transform().forward();
  // With x first, +z gives 0 and +x gives 90.
  return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace car_test
