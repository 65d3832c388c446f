// The sample menu page (about 60 graphics, fifteen of them tiles in a scrolling list)
// without a renderer: laying it out and painting it into a UI pass that keeps its quads,
// hit-testing a press, a frame with a tap on a button and one with a finger held down;
// and a name standing in the world. Reports the graphics, the quads painted and the heap
// allocations per iteration.
#include <benchmark/benchmark.h>

#include "bench/engine/ui/SamplePage.h"
#include "bench/support/AllocationCounter.h"
#include "engine/render/Camera.h"
#include "engine/render/UiCanvas.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/UiHit.h"

namespace {

// A UI pass that keeps the quads, reusing its storage from frame to frame.
class KeptQuads : public engine::UiCanvas {
 public:
  std::vector<engine::UiQuad> quads;
  void drawQuad(const engine::UiQuad& q) override { quads.push_back(q); }
  glm::vec2 pixelSize() const override { return kReferenceSize; }
};

struct PageRun {
  engine::Engine e;
  engine::UiEvents* ui = nullptr;
  bench_ui::SamplePage page;
  PageRun() {
    ui = &engine::UiEvents::install(e);
    e.scenes().define({"Page", 0, [this] { page = bench_ui::buildSamplePage(); }, {}});
    e.start(0);
    engine::UiFont::standard();  // the font is made once, before anything is measured
    e.frame(1.f / 60.f);
  }
};

double allocationsSince(std::uint64_t before, const benchmark::State& state) {
  return double(bench_support::allocationCount() - before) / double(std::max<std::int64_t>(1, state.iterations()));
}

// Times `paint` into a pass that keeps its quads (warmed up by one paint first) and
// reports the quads and the heap allocations per paint.
template <class Paint>
void measurePaint(benchmark::State& state, Paint paint) {
  KeptQuads pass;
  paint(pass);
  const std::uint64_t before = bench_support::allocationCount();
  for (auto _ : state) {
    pass.quads.clear();
    paint(pass);
    benchmark::DoNotOptimize(pass.quads.data());
  }
  state.counters["quads"] = double(pass.quads.size());
  state.counters["allocs_per_paint"] = allocationsSince(before, state);
}

void BM_PaintPage(benchmark::State& state) {
  PageRun run;
  engine::Canvas& canvas = *run.page.canvas->get<engine::Canvas>();
  measurePaint(state, [&](KeptQuads& pass) { canvas.drawUi(pass); });
  state.counters["graphics"] = run.page.graphics;
}
BENCHMARK(BM_PaintPage)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
  PageRun run;
  const glm::vec2 tile = run.page.canvas->findChild("Panel/LevelList/Tiles/Tile2")->get<engine::Button>()->fingerPoint();
  const std::uint64_t before = bench_support::allocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(engine::UiHit::at(run.e.runtime(), tile).graphic);
  state.counters["allocs_per_hit"] = allocationsSince(before, state);
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

// The rider's name standing over the vehicle, painted through a camera.
void BM_PaintTextMesh(benchmark::State& state) {
  engine::Engine e;
  auto& eye = engine::SceneObject::create("Camera");
  eye.transform().setPosition({0.f, 2.f, -10.f});
  const engine::Camera& camera = eye.add<engine::Camera>();
  auto& rider = engine::SceneObject::create("Playername");
  rider.transform().setPosition({0.f, 2.f, 0.f});
  auto& name = rider.add<engine::TextMesh>();
  name.text = "Rider One";
  measurePaint(state, [&](KeptQuads& pass) { name.paintThrough(camera, glm::vec2(1280.f, 720.f), pass); });
}
BENCHMARK(BM_PaintTextMesh)->Unit(benchmark::kMicrosecond);

void BM_FrameWithATap(benchmark::State& state) {
  PageRun run;
  const glm::vec2 play = run.page.play->fingerPoint();
  for (auto _ : state) {
    run.ui->tapFinger(play);
    run.e.frame(1.f / 60.f);
  }
}
BENCHMARK(BM_FrameWithATap)->Unit(benchmark::kMicrosecond);

// A frame with a finger held on a button, as one is on the throttle pedal through a ride.
void BM_FrameWithAFingerHeld(benchmark::State& state) {
  PageRun run;
  run.ui->putFingerDown(run.page.garage->fingerPoint());
  run.e.frame(1.f / 60.f);
  const std::uint64_t before = bench_support::allocationCount();
  for (auto _ : state) run.e.frame(1.f / 60.f);
  state.counters["allocs_per_frame"] = allocationsSince(before, state);
}
BENCHMARK(BM_FrameWithAFingerHeld)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
