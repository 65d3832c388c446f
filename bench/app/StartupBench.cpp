// How fast the game puts its first picture up, and what its loading screen costs.
//
// 1. Time to the first frame: starts the real executable again and again (each time with
//    an empty data folder) and times it from exec to the "frame.shown" line of its event
//    log, which the renderer writes once the first frame has been presented.
// 2. CPU per frame: in this process, the launch scene's loading screen drawn offscreen
//    frame after frame at 60 fps, and an empty scene beside it; the process's CPU time
//    (every thread, the software rasteriser's too) over the frames.
//
//   bench_startup [--runs N] [--render offscreen|window] [--game PATH]
//
// --game times another build of the game (its event log must write "frame.shown").
// --render window needs a display: xvfb-run -a -s "-screen 0 1280x720x24" bench_startup --render window
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/SettingsStore.h"
#include "game/scenes/GameScenes.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrameTime = 1.f / 60.f;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::filesystem::path benchFolder() {
  return std::filesystem::temp_directory_path() / ("stuntrider-bench-" + std::to_string(getpid()));
}

std::filesystem::path freshFolder(const std::string& name) {
  const auto dir = benchFolder() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Seconds from exec to the first presented frame of one run; none when the run ended first.
std::optional<double> timeToFirstFrame(const std::string& exe, const std::string& render,
                                       const std::filesystem::path& dataDir) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string dir = dataDir.string();
  const char* argv[] = {exe.c_str(), "--render", render.c_str(), "--events", "-", "--data-dir", dir.c_str(),
                        "--seconds", "20", nullptr};
  pid_t pid = 0;
  const Clock::time_point start = Clock::now();
  const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::optional<double> took;
  if (spawned == 0) {
    std::string seen;
    char buffer[4096];
    ssize_t n = 0;
    while (!took && (n = read(out[0], buffer, sizeof buffer)) > 0) {
      seen.append(buffer, std::size_t(n));
      if (seen.find("\"ev\":\"frame.shown\"") != std::string::npos) took = secondsSince(start);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  close(out[0]);
  return took;
}

void reportFirstFrames(const std::string& exe, const std::string& render, int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i)
    if (auto t = timeToFirstFrame(exe, render, freshFolder("run" + std::to_string(i)))) times.push_back(*t);
  if (times.empty()) {
    std::printf("exec to first frame (--render %s): no run showed a frame\n", render.c_str());
    return;
  }
  std::sort(times.begin(), times.end());
  std::printf("exec to first frame (--render %s, %zu runs): min %.3f s  median %.3f s  max %.3f s\n", render.c_str(),
              times.size(), times.front(), times[times.size() / 2], times.back());
}

// CPU seconds per frame over `frames` frames paced at 60 fps, after `warmUp` frames. Each
// frame is waited for: an offscreen surface shows nothing, so nothing else would make
// the rasteriser finish it.
double cpuPerFrame(engine::Engine& e, engine::RenderModule& renderer, int warmUp, int frames) {
  for (int i = 0; i < warmUp; ++i) e.frame(kFrameTime);
  renderer.finish();
  const double cpu = processCpuSeconds();
  Clock::time_point next = Clock::now();
  for (int i = 0; i < frames; ++i) {
    e.frame(kFrameTime);
    renderer.finish();
    next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameTime));
    std::this_thread::sleep_until(next);
  }
  return (processCpuSeconds() - cpu) / frames;
}

void reportLoadingScreenCpu(const std::string& render) {
  engine::Engine e;
  engine::Window::Options options;
  options.mode = engine::renderModeFromName(render).value_or(engine::RenderMode::Offscreen);
  auto module = engine::RenderModule::install(e, options);
  if (!module) {
    std::printf("loading screen: no offscreen surface: %s\n", module.error().c_str());
    return;
  }
  engine::SettingsStore store(freshFolder("store").string());
  engine::SettingsStore::install(&store);
  game::defineScenes(e.scenes(), e.templates());
  e.scenes().define({"Empty", 9, [] { engine::SceneObject::create("Nothing"); }, {}});

  // The launch waits 3 s before the menu loads: 2 s of frames fall inside it.
  e.start(0);
  const double loading = cpuPerFrame(e, **module, 30, 120);
  const engine::RenderStats shown = (*module)->lastStats();
  e.scenes().load(9);
  const double empty = cpuPerFrame(e, **module, 30, 120);
  engine::SettingsStore::install(nullptr);
  std::printf("loading screen at 1280 x 720 (--render %s): %.2f ms of CPU a frame (%d draw calls, %d UI quads); "
              "empty scene %.2f ms\n",
              render.c_str(), loading * 1e3, shown.drawCalls, shown.uiQuads, empty * 1e3);
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 15;
  std::string render = "offscreen", game = STUNT_GAME_EXECUTABLE;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    else if (std::strcmp(argv[i], "--render") == 0) render = argv[i + 1];
    else if (std::strcmp(argv[i], "--game") == 0) game = argv[i + 1];
  }
  // No sound card on a build machine.
  setenv("ALSOFT_DRIVERS", "null", 0);
  reportFirstFrames(game, render, runs);
  reportLoadingScreenCpu(render);
  std::filesystem::remove_all(benchFolder());
  return 0;
}
