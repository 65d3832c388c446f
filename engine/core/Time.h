#pragma once

#include <cstdint>

#include "engine/core/Installed.h"

namespace engine {

// The game's clocks. Game time is scaled by the one global time scale (0 pauses,
// 0.15 / 0.3 are the slow-motion views); real time is not. Physics runs in fixed
// steps of game time. All times are in seconds.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;  // 50 steps per second of game time
  static constexpr float kMaxFrameTime = 0.25f; // a hitch never turns into a flood of steps

  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }

  // While held, game time stands still (no delta, no physics steps, no game-time timers)
  // and real time runs on, as for a game on a phone behind a full-screen ad. The time
  // scale is left as it is, so nothing has to put it back.
  bool gameTimeHeld() const { return held_; }
  void holdGameTime(bool held) { held_ = held; }

  // Inside a physics step these report the step, elsewhere the frame.
  float deltaTime() const { return inPhysicsStep_ ? kPhysicsStep : deltaTime_; }
  float realDeltaTime() const { return realDeltaTime_; }
  float physicsStep() const { return kPhysicsStep; }

  double sinceStart() const { return inPhysicsStep_ ? physicsTime_ : time_; }
  double sinceSceneLoad() const { return sinceStart() - sceneLoadedAt_; }
  double realSinceStart() const { return realTime_; }
  // Game time at the current frame, also inside a physics step (what timers count).
  double frameTime() const { return time_; }
  std::int64_t frame() const { return frame_; }
  bool inPhysicsStep() const { return inPhysicsStep_; }

  // Driven by the frame loop.
  void beginFrame(float realDelta);
  // How many physics steps are due this frame; consumes them from the accumulator.
  int takeDuePhysicsSteps();
  void beginPhysicsStep();
  void endPhysicsStep();
  void markSceneLoaded() { sceneLoadedAt_ = time_; }

  static Time* current() { return current_; }
  static void install(Time* t) { current_ = t; }

 private:
  float timeScale_ = 1.f;
  bool held_ = false;
  float deltaTime_ = 0.f;
  float realDeltaTime_ = 0.f;
  double time_ = 0.0;
  double physicsTime_ = 0.0;
  double accumulator_ = 0.0;
  double realTime_ = 0.0;
  double sceneLoadedAt_ = 0.0;
  std::int64_t frame_ = 0;
  bool inPhysicsStep_ = false;
  static inline Time* current_ = nullptr;
};

inline Time& time() { return installed(Time::current(), "the clock (engine::time())"); }

}  // namespace engine
