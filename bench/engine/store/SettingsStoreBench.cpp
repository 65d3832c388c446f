// Reads and writes of the settings store, with the median and the 99th percentile of
// one call. Reads come from memory; each write is one transaction synced to the file.
// Reads are timed 16 at a time (a clock read costs about as much as a read), writes one
// by one. The store holds the game's 30-odd keys, in a folder under /tmp.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/support/Samples.h"
#include "engine/store/SettingsStore.h"

namespace {

using Clock = std::chrono::steady_clock;

class StoreFolder {
 public:
  StoreFolder() {
    std::string pattern = "/tmp/settings-bench-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~StoreFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void fillLikeTheGame(engine::SettingsStore& store) {
  const char* counters[] = {"Levelsunlocked", "Totalcash", "Help", "RepairCount", "SessionCount",
                            "LevelsPageNavigationCount", "UpgradePageNavigationCount", "ScocialBtnType",
                            "LastShownMGIndex", "UpgradeSingleItemWatch", "CurrentUpgradeIndex", "EnableFullScreen",
                            "Notificationtimerindex"};
  for (const char* key : counters) store.setInt(key, 3);
  for (int n = 0; n < 10; ++n) store.setInt("Sportbike_" + std::to_string(n), n % 2);
  store.setString("Vehiclesunlocked", "1" + std::string(34, '0'));
  for (const char* key : {"IsRated", "FacebookUsed", "YoutubeUsed", "TwitterUsed", "InstagramUsed"})
    store.setString(key, "false");
  store.setString("DailyGiftLastTime", "-8584975396854775808");
  store.setString("OfflineEarningsLastTime", "-8584975396854775808");
  store.setString("myName", "Rider");
}

// Times `call` (which does `perSample` calls) once per iteration and reports per call.
void measure(benchmark::State& state, int perSample, const std::function<void()>& call) {
  std::vector<double> samples;
  samples.reserve(1 << 20);
  for (auto _ : state) {
    const auto start = Clock::now();
    call();
    const auto end = Clock::now();
    if (samples.size() < samples.capacity())
      samples.push_back(std::chrono::duration<double, std::nano>(end - start).count() / perSample);
  }
  if (samples.empty()) return;
  state.counters["median_ns"] = bench_support::median(samples);
  state.counters["p99_ns"] = bench_support::percentile(samples, 0.99);
  state.SetItemsProcessed(state.iterations() * perSample);
}

// A store holding what the game keeps, in a folder of its own.
struct GameLikeStore {
  StoreFolder folder;
  engine::SettingsStore store{folder.path()};
  GameLikeStore() { fillLikeTheGame(store); }
};

constexpr int kReadsPerSample = 16;

template <class Read>
void readBench(benchmark::State& state, Read read) {
  GameLikeStore s;
  std::size_t sum = 0;
  measure(state, kReadsPerSample, [&] {
    for (int i = 0; i < kReadsPerSample; ++i) sum += std::size_t(read(s.store));
    benchmark::DoNotOptimize(sum);
  });
}

void BM_ReadInt(benchmark::State& state) {
  readBench(state, [](engine::SettingsStore& store) { return store.getInt("Totalcash"); });
}
BENCHMARK(BM_ReadInt);

void BM_ReadMissingKey(benchmark::State& state) {
  readBench(state, [](engine::SettingsStore& store) { return store.getInt("MenuPageNavigationCount"); });
}
BENCHMARK(BM_ReadMissingKey);

void BM_ReadString(benchmark::State& state) {
  readBench(state, [](engine::SettingsStore& store) { return store.getString("Vehiclesunlocked").size(); });
}
BENCHMARK(BM_ReadString);

void BM_WriteInt(benchmark::State& state) {
  GameLikeStore s;
  int cash = 0;
  measure(state, 1, [&] { s.store.setInt("Totalcash", cash += 50); });
}
BENCHMARK(BM_WriteInt)->Unit(benchmark::kMicrosecond);

void BM_WriteString(benchmark::State& state) {
  GameLikeStore s;
  std::string unlocked = "1" + std::string(34, '0');
  int vehicle = 0;
  measure(state, 1, [&] {
    unlocked[std::size_t(vehicle = (vehicle + 1) % 35)] ^= 1;  // flips between '0' and '1'
    s.store.setString("Vehiclesunlocked", unlocked);
  });
}
BENCHMARK(BM_WriteString)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
