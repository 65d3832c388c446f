// Frames of a course-sized scene (400 meshes, sun, fog, two point lights, about 200
// particles) drawn offscreen at 1280 x 720 and waited for, as a player's frame would be.
// Reports the median and 99th percentile frame time and the draw calls per frame.
// Run under `taskset -c 0,1` with LP_NUM_THREADS=2 (the software rasteriser's threads).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "bench/engine/render/SampleCourse.h"
#include "engine/render/FrameTimeStats.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr int kFrames = 600;
constexpr int kWarmUpFrames = 120;  // the dust clouds fill up to their steady count

void BM_CourseFrame(benchmark::State& state) {
  engine::Engine e;
  engine::Window::Options options;
  options.mode = engine::RenderMode::Offscreen;
  auto module = engine::RenderModule::install(e, options);
  if (!module) {
    state.SkipWithError(module.error().c_str());
    return;
  }
  game::CourseContents counts;
  e.scenes().define({"Course", 0, [&counts] { counts = bench_render::buildSampleCourse(); }, {}});
  e.start(0);
  for (int i = 0; i < kWarmUpFrames; ++i) e.frame(1.f / 60.f);
  (*module)->finish();

  engine::FrameTimeStats frames(kFrames);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    e.frame(1.f / 60.f);
    (*module)->finish();
    frames.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  const engine::RenderStats& s = (*module)->lastStats();
  state.counters["median_ms"] = frames.median() * 1e3;
  state.counters["p99_ms"] = frames.p99() * 1e3;
  state.counters["max_ms"] = frames.maximum() * 1e3;
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["meshes"] = counts.meshes;
  state.counters["meshes_drawn"] = s.meshesDrawn;
  state.counters["point_lights"] = counts.pointLights;
  state.counters["particles"] = s.particlesDrawn;
}
BENCHMARK(BM_CourseFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Two rasteriser threads unless the caller chose otherwise.
  setenv("LP_NUM_THREADS", "2", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
