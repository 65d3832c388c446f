// The frame loop with 10 000 objects, each with a component that has a frame and a
// physics-step hook. Frames of 0.02 s, so every frame also runs one physics step.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0.f;
  float speed = 0.f;
  void onPhysicsStep() override { speed += 0.02f; }
  void onFrame() override { angle += speed * engine::time().deltaTime(); }
};

void BM_FrameLoop(benchmark::State& state) {
  const int objects = int(state.range(0));
  engine::Engine e;
  e.scenes().define({"Bench", 0,
                     [objects] {
                       for (int i = 0; i < objects; ++i) engine::SceneObject::create("o").add<Spinner>();
                     },
                     {}});
  e.start(0);
  for (int i = 0; i < 10; ++i) e.frame(0.02f);  // first runs and warm-up

  const auto before = bench_support::allocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    e.frame(0.02f);
    ++frames;
  }
  const auto allocations = bench_support::allocationCount() - before;
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
  state.counters["objects"] = objects;
}
BENCHMARK(BM_FrameLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
