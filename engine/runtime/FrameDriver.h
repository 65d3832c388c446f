#pragma once

#include <functional>

namespace engine {

class Engine;

struct RunLimits {
  double maxGameSeconds = 0;  // 0: no limit
  double maxRealSeconds = 0;  // 0: no limit (real time of the loop, virtual when headless)
};

// Headless: every frame takes the same virtual real time, as fast as the machine goes,
// so the same script, seed and settings give the same run.
int runHeadless(Engine& engine, float frameTime, const RunLimits& limits);

// Real time: frames are measured with the steady clock and paced to `targetFps` unless
// the caller's `presentFrame` already waits (a window with vertical sync).
int runRealtime(Engine& engine, float targetFps, const RunLimits& limits,
                const std::function<bool()>& presentFrame = {});

}  // namespace engine
