#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::beginFrame(float realDelta) {
  // NaN passes a clamp unchanged and would make every later time NaN: it counts as no time.
  realDelta = std::isfinite(realDelta) ? std::clamp(realDelta, 0.f, kMaxFrameTime) : 0.f;
  ++frame_;
  realDeltaTime_ = realDelta;
  realTime_ += realDelta;
  deltaTime_ = held_ ? 0.f : realDelta * timeScale_;
  time_ += deltaTime_;
  accumulator_ += deltaTime_;
}

int Time::takeDuePhysicsSteps() {
  // A little slack so that 50 frames of 0.02 s give exactly 50 steps despite rounding.
  constexpr double kSlack = 1e-7;
  int steps = 0;
  while (accumulator_ + kSlack >= kPhysicsStep) {
    accumulator_ -= kPhysicsStep;
    ++steps;
  }
  if (accumulator_ < 0.0) accumulator_ = 0.0;
  return steps;
}

void Time::beginPhysicsStep() {
  inPhysicsStep_ = true;
  physicsTime_ += kPhysicsStep;
}

void Time::endPhysicsStep() { inPhysicsStep_ = false; }

}  // namespace engine
