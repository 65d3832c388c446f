/*
 * Two loops run engine frames until a quit is requested or a limit is reached, then return the
 * engine's exit code. Both test before each frame, so a quit already requested runs none.
 */
#include "engine/runtime/FrameDriver.h"

#include <chrono>
#include <thread>

#include "engine/runtime/Engine.h"

namespace engine {
namespace {
bool limitReached(Engine& engine, const RunLimits& limits) {
  constexpr double kSlack = 1e-6;
  // The slack lets a clock that has summed to 0.9999999 meet a limit of 1 instead of costing one
  // more frame.
  if (limits.maxGameSeconds > 0 && engine.time().frameTime() + kSlack >= limits.maxGameSeconds) return true;
  if (limits.maxRealSeconds > 0 && engine.time().realSinceStart() + kSlack >= limits.maxRealSeconds) return true;
  return false;
}
}  // namespace

int runHeadless(Engine& engine, float frameTime, const RunLimits& limits) {
  while (!engine.quitRequested() && !limitReached(engine, limits)) engine.frame(frameTime);
  return engine.exitCode();
}

int runRealtime(Engine& engine, float targetFps, const RunLimits& limits, const std::function<bool()>& presentFrame) {
  using clock = std::chrono::steady_clock;
  const auto target = std::chrono::duration<double>(1.0 / double(targetFps > 0 ? targetFps : 60.f));
  auto last = clock::now();
  while (!engine.quitRequested() && !limitReached(engine, limits)) {
    const auto frameStart = clock::now();
    engine.frame(float(std::chrono::duration<double>(frameStart - last).count()));
    last = frameStart;
    const bool paced = presentFrame && presentFrame();
    // The deadline counts from the frame's start: at 60 fps, 10 ms of work leaves about 6.7 ms of
    // sleep, and a late frame gets none.
    if (!paced) std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<clock::duration>(target));
  }
  return engine.exitCode();
}

}  // namespace engine
