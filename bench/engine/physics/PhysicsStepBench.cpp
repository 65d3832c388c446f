// The physics step, on one core:
//   BM_VehicleAlone  one engine frame of 0.02 s (one physics step) with the two-wheel
//                    vehicle on a floor: the median step (target: at most 50 µs) and the
//                    heap allocations per step in that steady state (target: none);
//   BM_Course        the same with a course around it: 300 static colliders and 100 awake
//                    bricks (target: a median step of at most 1 ms);
//   BM_QuietCourse   the course once its wall is asleep (no target; most of a run looks so);
//   BM_WheelCollidersVsRaycastVehicle
//                    the vehicle's physics step on our wheel colliders against the same
//                    vehicle on Bullet's own raycast vehicle, in alternating blocks of one
//                    run, and their ratio (target: at most 1.5).
// Run a Release build with `taskset -c 0 build-release/bench/engine/physics/bench_physics_step`.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "bench/engine/physics/CourseScene.h"
#include "bench/engine/physics/RaycastVehicleScene.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/Samples.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"

namespace {

using Clock = std::chrono::steady_clock;
using physics_bench::TwoWheeler;

constexpr float kStep = 0.02f;
constexpr std::size_t kMaxSamples = 200000;
constexpr int kWarmUpSteps = 250;  // five seconds: springs settled, resting bricks asleep

using bench_support::median;
using bench_support::microseconds;

// Times single engine frames of one physics step each, with the rider riding.
void timeFrames(benchmark::State& state, TwoWheeler (*build)()) {
  engine::Engine e;
  e.addModule<engine::PhysicsWorld>();
  TwoWheeler v = build();
  for (int i = 0; i < kWarmUpSteps; ++i) {
    v.ride();
    e.frame(kStep);
  }
  std::vector<double> samples;
  samples.reserve(kMaxSamples);
  std::int64_t steps = 0;
  const auto allocationsBefore = bench_support::allocationCount();
  for (auto _ : state) {
    const auto t0 = Clock::now();
    v.ride();
    e.frame(kStep);
    const auto t1 = Clock::now();
    if (samples.size() < kMaxSamples) samples.push_back(microseconds(t1 - t0));
    if (++steps % physics_bench::kRecenterEvery == 0) {
      state.PauseTiming();
      v.recenter();
      state.ResumeTiming();
    }
  }
  const auto allocations = bench_support::allocationCount() - allocationsBefore;
  state.counters["median_step_us"] = median(samples);
  state.counters["allocs_per_step"] = double(allocations) / double(std::max<std::int64_t>(steps, 1));
  state.counters["speed_m_s"] = v.body->speed();
}

void BM_VehicleAlone(benchmark::State& state) { timeFrames(state, physics_bench::buildVehicleAlone); }
BENCHMARK(BM_VehicleAlone)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_Course(benchmark::State& state) { timeFrames(state, physics_bench::buildCourse); }
BENCHMARK(BM_Course)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// Bricks fall asleep after two seconds at rest; the warm-up covers that.
void BM_QuietCourse(benchmark::State& state) { timeFrames(state, physics_bench::buildQuietCourse); }
BENCHMARK(BM_QuietCourse)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_WheelCollidersVsRaycastVehicle(benchmark::State& state) {
  constexpr int kBlock = 25;
  engine::Engine e;
  auto& world = e.addModule<engine::PhysicsWorld>();
  TwoWheeler ours = physics_bench::buildVehicleAlone();
  physics_bench::RaycastVehicleScene theirs;
  for (int i = 0; i < kWarmUpSteps; ++i) {
    ours.ride();
    world.step(kStep);
    theirs.step();
  }
  std::vector<double> oursBlocks, theirsBlocks;
  std::int64_t blocks = 0;
  oursBlocks.reserve(kMaxSamples);
  theirsBlocks.reserve(kMaxSamples);
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kBlock; ++i) {
      ours.ride();
      world.step(kStep);
    }
    const auto t1 = Clock::now();
    for (int i = 0; i < kBlock; ++i) theirs.step();
    const auto t2 = Clock::now();
    if (oursBlocks.size() < kMaxSamples) {
      oursBlocks.push_back(microseconds(t1 - t0) / kBlock);
      theirsBlocks.push_back(microseconds(t2 - t1) / kBlock);
    }
    if (++blocks % (physics_bench::kRecenterEvery / kBlock) == 0) {
      ours.recenter();
      theirs.recenter();
    }
  }
  const double a = median(oursBlocks);
  const double b = median(theirsBlocks);
  state.counters["wheel_colliders_us"] = a;
  state.counters["raycast_vehicle_us"] = b;
  state.counters["ratio"] = b > 0 ? a / b : 0;
  // Both should be riding at up to 5 m/s.
  state.counters["wheel_colliders_speed"] = ours.body->speed();
  state.counters["raycast_vehicle_speed"] = std::abs(theirs.speed());
}
BENCHMARK(BM_WheelCollidersVsRaycastVehicle)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
