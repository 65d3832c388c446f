// Whole frames with N running tweens, as the menus would have them: 10 000 objects under
// 100 canvases, an even mix of world moves, local scales, local turns, punches and value
// tweens, all looping so they run for ever. Frames of 1/60 s. Arg(0) is the same scene
// without tweens, so the difference is what the tweens cost.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "packages/tween/TweenSystem.h"
#include "packages/tween/Tweens.h"

namespace {

using tween::Ease;
using tween::LoopType;

float sink = 0.f;  // where the value tweens hand their steps

void startTween(engine::SceneObject& o, int i) {
  const float t = 0.5f + float(i % 7) * 0.25f;
  const tween::TweenOptions local{.ease = Ease::Spring, .loop = LoopType::PingPong, .space = engine::Space::Local};
  switch (i % 5) {
    case 0: tween::moveTo(o, {.x = 500.f, .y = float(i % 300)}, t, {.loop = LoopType::PingPong}); break;
    case 1: tween::scaleTo(o, {.x = 1.1f, .y = 1.1f}, t, local); break;
    case 2: tween::rotateTo(o, {.z = 30.f}, t, {.ease = Ease::EaseInOutSine, .loop = LoopType::PingPong,
                                                .space = engine::Space::Local}); break;
    case 3: tween::punchScale(o, tween::Axes::all(glm::vec3(0.1f)), t, {.loop = LoopType::Loop}); break;
    case 4: tween::value(o, 0.f, 1.f, t, {.ease = Ease::Linear, .loop = LoopType::PingPong},
                         [](float v) { sink += v; }); break;
  }
}

void BM_TweenFrame(benchmark::State& state) {
  constexpr int kObjects = 10000;
  const int count = int(state.range(0));
  engine::Engine e;
  auto& tweens = e.addModule<tween::TweenSystem>(e.time());
  e.scenes().define({"Bench", 0,
                     [] {
                       engine::SceneObject* canvas = nullptr;
                       for (int i = 0; i < kObjects; ++i) {
                         if (i % 100 == 0) canvas = &engine::SceneObject::create("Canvas");
                         engine::SceneObject& o = engine::SceneObject::create("Item", canvas);
                         o.transform().setLocalPosition({float(i % 13), float(i % 17), 0.f});
                       }
                     },
                     {}});
  e.start(0);
  int i = 0;
  for (engine::SceneObject* root : e.runtime().roots())
    for (engine::SceneObject* item : root->children())
      if (i < count) startTween(*item, i++);
  for (int f = 0; f < 10; ++f) e.frame(1.f / 60.f);  // warm-up: every tween past its first step

  const auto before = bench_support::allocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    e.frame(1.f / 60.f);
    ++frames;
  }
  const auto allocations = bench_support::allocationCount() - before;
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
  state.counters["tweens"] = double(tweens.runningCount());
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_TweenFrame)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
