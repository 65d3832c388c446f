// The sound of a level in play: a motorbike's sources (three engine layers whose volume
// and pitch change every physics step, boost, gear change, crash, two wheels) plus the
// music and the ambience, followed by the audio system and mixed offline each frame.
// Also what synthesising the game's clips costs, once per process.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundSource.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::SoundLibrary;
using engine::SoundSource;

// Moves the engine layers as the bike does: volumes and pitch every physics step.
class RevvingEngine : public engine::Component {
 public:
  std::vector<SoundSource*> layers;
  void onPhysicsStep() override {
    t_ += engine::time().deltaTime();
    const float pitch = 1.2f + 0.5f * (1.f + std::sin(t_));
    for (std::size_t i = 0; i < layers.size(); ++i) {
      layers[i]->setPitch(pitch);
      layers[i]->setVolume(0.5f + 0.4f * std::sin(t_ + float(i)));
    }
  }

 private:
  float t_ = 0.f;
};

void BM_LevelSoundFrame(benchmark::State& state) {
  const auto output = engine::AudioOutput(state.range(0));
  engine::Engine e;
  auto& audio = e.addModule<engine::AudioSystem>(output);
  const SoundLibrary& clips = SoundLibrary::standard();
  std::vector<SoundSource*> oneShots;
  e.scenes().define({"Level", 0,
                     [&] {
                       auto& bike = engine::SceneObject::create("Bike");
                       auto& rev = bike.add<RevvingEngine>();
                       auto loop = [&](std::string_view clip, bool spatial) -> SoundSource& {
                         auto& s = engine::SceneObject::create(std::string(clip), &bike).add<SoundSource>(clips.find(clip), true);
                         s.setSpatial(spatial);
                         s.setPlayOnShow(true);
                         return s;
                       };
                       for (auto layer : {SoundLibrary::kEngineIdle, SoundLibrary::kEngineLow, SoundLibrary::kEngineHigh})
                         rev.layers.push_back(&loop(layer, true));
                       loop(SoundLibrary::kBoost, true);
                       loop(SoundLibrary::kStreetRoll, true);
                       loop(SoundLibrary::kStreetSkid, true);
                       loop(SoundLibrary::kLevelMusic, false);
                       loop(SoundLibrary::kAmbience, false);
                       for (auto shot : {SoundLibrary::kGearChange, SoundLibrary::kCrash})
                         oneShots.push_back(&engine::SceneObject::create(std::string(shot), &bike).add<SoundSource>(clips.find(shot)));
                     },
                     {}});
  e.start(0);
  for (int i = 0; i < 10; ++i) e.frame(1.f / 60.f);  // clips handed to the mixer, voices taken

  const auto before = bench_support::allocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    if (frames % 30 == 0)
      for (SoundSource* s : oneShots) s->play();  // a gear change and a crash twice a second
    e.frame(1.f / 60.f);
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(bench_support::allocationCount() - before) / double(frames);
  state.counters["voices"] = double(audio.voiceCount());
  state.SetLabel(engine::audioOutputName(audio.output()));
}
BENCHMARK(BM_LevelSoundFrame)
    ->Arg(int(engine::AudioOutput::Loopback))
    ->Arg(int(engine::AudioOutput::Silent))
    ->Unit(benchmark::kMicrosecond);

void BM_SynthesiseEveryClip(benchmark::State& state) {
  for (auto _ : state) {
    const SoundLibrary library = SoundLibrary::withStandardRecipes();
    for (const std::string& name : library.names()) benchmark::DoNotOptimize(library.find(name));
  }
}
BENCHMARK(BM_SynthesiseEveryClip)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
