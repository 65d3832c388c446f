// One physics step of the car controller, on one core:
//   BM_CarControllerStep  a 1200 kg car with dentable body panels on four wheel
//                         colliders, driving a flat course at about 120 km/h, weaving,
//                         boosting and now and then sliding on its handbrake. Measured is
//                         the controller's share of each step (pedals, gearbox, engine,
//                         traction control, anti-lock, steering, drag and downforce),
//                         between two stopwatch components that run just before and just
//                         after it: the median (target: at most 20 µs) and the heap
//                         allocations in that share per step (target: none). For scale it
//                         also gives the median of the whole frame of one step.
// Run a Release build with `taskset -c 0 build-release/bench/packages/carphysics/bench_car_step`.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "bench/support/StepShare.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "packages/carphysics/CarController.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 500;
constexpr int kRecenterEvery = 1500;  // 30 s at 120 km/h is 1 km of a 2.4 km floor

carphysics::CarController& buildCar() {
  engine::SceneObject& root = engine::SceneObject::create("Car");
  root.transform().setPosition({0.f, 0.5f, -1000.f});
  root.add<engine::BoxCollider>(glm::vec3(1.8f, 0.6f, 4.f), glm::vec3(0.f, 0.4f, 0.f));
  root.add<engine::RigidBody>().setMass(1200.f);
  auto& car = root.add<carphysics::CarController>();
  engine::SceneObject& body = engine::SceneObject::create("Body", &root);
  const glm::vec3 panels[3][2] = {{{0.f, 0.45f, 1.4f}, {1.8f, 0.5f, 1.2f}},
                                  {{0.f, 0.7f, -0.1f}, {1.7f, 1.f, 1.8f}},
                                  {{0.f, 0.45f, -1.5f}, {1.8f, 0.5f, 1.f}}};
  for (const auto& p : panels) {
    engine::SceneObject& o = engine::SceneObject::create("Panel", &body);
    o.transform().setLocalPosition(p[0]);
    o.transform().setLocalScale(p[1]);
    o.add<engine::MeshRenderer>(engine::Primitive::Box);
  }
  car.body = &body.transform();
  const glm::vec3 places[4] = {{-0.8f, 0.f, 1.3f}, {0.8f, 0.f, 1.3f}, {-0.8f, 0.f, -1.3f}, {0.8f, 0.f, -1.3f}};
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject& w = engine::SceneObject::create("Wheel", &root);
    w.transform().setLocalPosition(places[i]);
    car.wheels[std::size_t(i)].collider = &w.add<engine::WheelCollider>();
    engine::SceneObject& tyre = engine::SceneObject::create("Tyre", &root);
    tyre.add<engine::MeshRenderer>(engine::Primitive::Cylinder);
    car.wheels[std::size_t(i)].mesh = &tyre.transform();
  }
  return car;
}

// The driver: about 120 km/h, weaving gently either side of the line, boosting, and every
// 8 s a second on the handbrake.
void drive(carphysics::CarController& car, int step) {
  const bool sliding = step % 400 >= 350;
  const glm::vec3 p = car.transform().position();
  const float aheadZ = p.z + 15.f;
  const glm::vec3 aim = glm::vec3(2.f * std::sin(aheadZ * 0.05f), 0.f, aheadZ) - p;
  const glm::vec3 nose = car.transform().forward();
  const float turn = std::atan2(aim.x, aim.z) - std::atan2(nose.x, nose.z);
  car.gasInput = car.forwardSpeedKmh() < 120.f ? 1.f : 0.f;
  car.steerInput = std::clamp(3.f * turn, -1.f, 1.f);
  car.handbrakeInput = sliding ? 1.f : 0.f;
  car.boostInput = !sliding && step % 600 < 200;
}

void BM_CarControllerStep(benchmark::State& state) {
  engine::Engine e;
  e.addModule<engine::PhysicsWorld>();
  engine::SceneObject& floor = engine::SceneObject::create("Floor");
  floor.transform().setPosition({0.f, -0.5f, 0.f});
  floor.add<engine::BoxCollider>(glm::vec3(2400.f, 1.f, 2400.f));
  // Components step in the order they became active: the first stopwatch, the car, the second.
  bench_support::StepShare share;
  share.placeBefore();
  carphysics::CarController& car = buildCar();
  share.placeAfter();

  int step = 0;
  for (; step < kWarmUpSteps; ++step) {
    drive(car, step);
    e.frame(kStep);
  }
  std::int64_t boosting = 0;
  share.start();
  for (auto _ : state) {
    drive(car, step++);
    share.frame(e, kStep);
    boosting += car.boosting();
    if (share.steps() % kRecenterEvery == 0) {
      state.PauseTiming();
      const glm::vec3 p = car.transform().position();
      car.transform().setPosition({0.f, p.y, -1000.f});  // keeps its speed
      state.ResumeTiming();
    }
  }
  share.report(state);
  const double n = double(std::max<std::int64_t>(share.steps(), 1));
  state.counters["kmh"] = car.forwardSpeedKmh();
  state.counters["gear"] = car.currentGear();
  state.counters["upright"] = car.transform().up().y;
  state.counters["off_line_m"] = std::fabs(car.transform().position().x);
  state.counters["boost_share"] = double(boosting) / n;
}
BENCHMARK(BM_CarControllerStep)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
