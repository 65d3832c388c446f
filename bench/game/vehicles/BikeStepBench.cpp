// One physics step of the motorbike controller with its effects, on one core:
//   BM_BikeControlStep  the test bike (content/vehicles/Bike1.json) riding a flat course at
//                       about speed 90, weaving, boosting and now and then sliding on its
//                       handbrake. Measured is the controller's share of each step (inputs,
//                       gearbox, both wheel passes, torques and steering, brake lights,
//                       boost, surface particles and sounds, engine sound), between two
//                       stopwatch components that run just before and just after the bike's
//                       own: the median (target: at most 20 µs) and the heap allocations in
//                       that share per step (target: none). For scale it also gives the
//                       median of the whole frame of one step (physics world included).
// Run a Release build with `taskset -c 0 build-release/bench/game/vehicles/bench_bike_step`.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "bench/support/StepShare.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/scenes/BikeTemplate.h"
#include "game/vehicles/BikeControl.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 500;       // up to speed, particle objects made, buffers grown
constexpr int kRecenterEvery = 2000;    // 40 s at speed 90 is about 1.3 km of a 2 km floor

// The rider: hold about speed 90 with the boost held, weave along a gentle curve either
// side of the course's line, and every 8 s slide on the handbrake for a second.
void ride(game::BikeControl& bike, int step) {
  bike.controlMode = game::ControlMode::touch;
  bike.activeControl = true;
  const bool sliding = step % 400 >= 350;
  const glm::vec3 p = bike.transform().position();
  const float aheadZ = p.z + 10.f;
  const glm::vec3 aim = glm::vec3(1.5f * std::sin(aheadZ * 0.1f), 0.f, aheadZ) - p;
  const glm::vec3 nose = bike.transform().forward();
  const float turn = std::atan2(aim.x, aim.z) - std::atan2(nose.x, nose.z);
  bike.accelFwd = bike.speed < 90.f ? 1.f : 0.f;
  bike.steerAmount = std::clamp(2.f * turn, -1.f, 1.f);
  bike.brake = sliding;
  bike.shift = !sliding;
}

void BM_BikeControlStep(benchmark::State& state) {
  engine::Engine e;
  e.addModule<engine::PhysicsWorld>();
  game::BikeTemplate::defineAll(e.templates());

  engine::SceneObject& floor = engine::SceneObject::create("Floor");
  floor.setTag("street");
  floor.transform().setPosition({0.f, -0.5f, 0.f});
  floor.add<engine::BoxCollider>(glm::vec3(2000.f, 1.f, 2000.f));
  // Components step in the order they became active: the first stopwatch, the bike, the second.
  bench_support::StepShare share;
  share.placeBefore();
  auto made = e.templates().create("Vehicles/Bike1", {0.f, 0.45f, -900.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
  if (!made) {
    state.SkipWithError("no Vehicles/Bike1 template");
    return;
  }
  auto& bike = *(*made)->get<game::BikeControl>();
  share.placeAfter();

  int step = 0;
  for (; step < kWarmUpSteps; ++step) {
    ride(bike, step);
    e.frame(kStep);
  }
  std::int64_t boosting = 0;
  share.start();
  for (auto _ : state) {
    ride(bike, step++);
    share.frame(e, kStep);
    boosting += bike.boosting();
    if (share.steps() % kRecenterEvery == 0) {
      state.PauseTiming();
      const glm::vec3 p = bike.transform().position();
      bike.transform().setPosition({0.f, p.y, -900.f});  // keeps its speed
      state.ResumeTiming();
    }
  }
  share.report(state);
  const double n = double(std::max<std::int64_t>(share.steps(), 1));
  state.counters["speed"] = bike.speed;
  state.counters["gear"] = bike.currentGear;
  state.counters["upright"] = bike.transform().up().y;
  state.counters["off_line_m"] = std::fabs(bike.transform().position().x);
  // What the effects had to do: the share of steps boosting, the wheel particle objects.
  state.counters["boost_share"] = double(boosting) / n;
  state.counters["wheel_particles"] = double((bike.wheelParticle(0) != nullptr) + (bike.wheelParticle(1) != nullptr));
}
BENCHMARK(BM_BikeControlStep)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
