#include "engine/runtime/Engine.h"

namespace engine {

Engine::Engine(std::uint64_t seed) : random_(seed) {
  current_ = this;
  Time::install(&time_);
  EventLog::install(&events_);
  Random::install(&random_);
  MainThreadDispatcher::install(&dispatcher_);
  Input::install(&input_);
  Device::install(&device_);
  // Leaving the game (the exit popup's leave button) ends the run cleanly.
  device_.setLeave([this] { requestQuit(0); });
  if (!SettingsStore::current()) SettingsStore::install(&defaultSettings_);
}

Engine::~Engine() {
  // Objects go first (their destroyed hooks may still use the clock or the log), then
  // the modules they were registered with.
  runtime_.destroyAll();
  modules_.clear();
  if (Time::current() == &time_) Time::install(nullptr);
  if (EventLog::current() == &events_) EventLog::install(nullptr);
  if (Random::current() == &random_) Random::install(nullptr);
  if (MainThreadDispatcher::current() == &dispatcher_) MainThreadDispatcher::install(nullptr);
  if (Input::current() == &input_) Input::install(nullptr);
  if (Device::current() == &device_) Device::install(nullptr);
  if (current_ == this) current_ = nullptr;
}

bool Engine::start(int build) {
  if (!scenes_.load(build)) return false;
  scenes_.update();
  return true;
}

void Engine::frame(float realDelta) {
  // 1. input
  time_.beginFrame(realDelta);
  device_.setRealTime(time_.realSinceStart());
  input_.beginFrame();
  for (auto& m : modules_) m->onInput();
  // 2. results handed over by other threads
  dispatcher_.drain();
  // 3. fixed physics steps
  const int steps = time_.takeDuePhysicsSteps();
  for (int i = 0; i < steps; ++i) {
    runtime_.runFirstRuns();
    time_.beginPhysicsStep();
    runtime_.runPhysicsStep();
    for (auto& m : modules_) m->onPhysicsStep();
    time_.endPhysicsStep();
  }
  // 4. delayed calls and routines
  runtime_.runTimers();
  // 5. first runs, then frames
  runtime_.runFirstRuns();
  runtime_.runFrame();
  // 6. tweens
  for (auto& m : modules_) m->onAnimate();
  // 7. after-frame hooks
  runtime_.runAfterFrame();
  // 8. render
  for (auto& m : modules_) m->onRender();
  for (auto& m : modules_) m->onFrameEnd();
  runtime_.flushDestroyed();
  scenes_.update();
}

void Engine::requestQuit(int exitCode) {
  if (!quit_) exitCode_ = exitCode;
  quit_ = true;
}

}  // namespace engine
