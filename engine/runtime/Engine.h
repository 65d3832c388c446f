#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/module/ModuleHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/store/SettingsStore.h"

namespace engine {

// The running game: clocks, the event log, randomness, the dispatcher, the scene model,
// input and the device, and the modules that join the frame. One exists at a time; it
// installs its parts as the current ones for the code that reaches them globally. It is
// the modules' host: they reach its parts through ModuleHost, without the frame loop. When
// no settings store is installed it installs one in memory (`defaultSettings()`), so code
// that reads or writes settings works in tests and tools; the app installs the file's over it.
//
// One frame, in order:
//   1 input (modules' onInput)      2 main-thread dispatcher
//   3 physics steps due at 50 Hz of game time: first runs, components' steps, modules
//   4 due delayed calls, then routines
//   5 first runs, then components' frames
//   6 modules' onAnimate (tweens)    7 components' after-frames (cameras)
//   8 modules' onRender
//   then: destroyed objects go, and a requested scene switch happens.
class Engine final : public ModuleHost {
 public:
  explicit Engine(std::uint64_t seed = 0);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() override { return time_; }
  EventLog& events() override { return events_; }
  Random& random() { return random_; }
  MainThreadDispatcher& dispatcher() { return dispatcher_; }
  Input& input() override { return input_; }
  Device& device() override { return device_; }
  SceneRuntime& runtime() override { return runtime_; }
  SceneManager& scenes() { return scenes_; }
  TemplateLibrary& templates() { return templates_; }
  // The store in memory installed at construction when no store was installed yet.
  SettingsStore& defaultSettings() { return defaultSettings_; }

  // Loads the first scene now (build 0 unless told otherwise).
  bool start(int build = 0);
  // Runs one frame that took `realDelta` seconds of real time.
  void frame(float realDelta);

  void requestQuit(int exitCode = 0) override;
  bool quitRequested() const { return quit_; }
  int exitCode() const { return exitCode_; }

  static Engine* current() { return current_; }

 private:
  void adopt(std::unique_ptr<EngineModule> module) override { modules_.push_back(std::move(module)); }
  const std::vector<std::unique_ptr<EngineModule>>& modules() const override { return modules_; }

  Time time_;
  EventLog events_;
  Random random_;
  MainThreadDispatcher dispatcher_;
  Input input_;
  Device device_;
  SceneRuntime runtime_;
  SceneManager scenes_{runtime_};
  TemplateLibrary templates_{runtime_};
  SettingsStore defaultSettings_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  bool quit_ = false;
  int exitCode_ = 0;
  static inline Engine* current_ = nullptr;
};

}  // namespace engine
