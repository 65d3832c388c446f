// What one report to the ad manager costs: the level run controller's InGame page report
// followed by the Lvl_Win action (the pair every level causes), with the event log going to
// a listener as in a run with --events. No ad network, so each ends in ad.skip events.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "bench/support/AllocationCounter.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/SettingsStore.h"
#include "game/ads/AdManager.h"

namespace {

void BM_LevelReports(benchmark::State& state) {
  char dir[] = "/tmp/stunt-adbench-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    engine::SettingsStore store(dir);
    engine::SettingsStore::install(&store);
    engine::Engine e;
    std::int64_t events = 0;
    e.events().addListener([&events](const engine::Event&) { ++events; });
    game::AdManager* manager = nullptr;
    e.scenes().define({"Launch", 0,
                       [&manager] {
                         manager = &engine::SceneObject::create("AdManager").add<game::AdManager>();
                         manager->M_Ad_Configs = std::make_shared<game::Ad_Configs>();
                         manager->M_Ad_Configs->OnEnable();
                         manager->IsMenuLoaded = true;
                       },
                       {}});
    e.start(0);
    e.frame(0.02f);

    events = 0;
    const auto before = bench_support::allocationCount();
    std::int64_t pairs = 0;
    for (auto _ : state) {
      manager->RunActions(game::PageType::InGame, 3, 500);
      manager->RunActions(game::Actiontype::Lvl_Win, 3, 500);
      ++pairs;
    }
    state.counters["allocs_per_pair"] = double(bench_support::allocationCount() - before) / double(pairs);
    state.counters["events_per_pair"] = double(events) / double(pairs);
    e.runtime().destroyAll();
    engine::SettingsStore::install(nullptr);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LevelReports)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
