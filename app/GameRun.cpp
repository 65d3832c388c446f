#include "app/GameRun.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/input/InputDevices.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameDriver.h"
#include "engine/script/ScriptRunner.h"
#include "game/scenes/GameScenes.h"

namespace app {
namespace {

// A headless run without a script or a time limit shows the launch and stops.
constexpr double kDemoSeconds = 10.0;

bool hasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wl && *wl);
}

}  // namespace

int runGame(const RunOptions& o) {
  engine::Engine engine(o.seed.value_or(0));
  if (!o.dataDir.empty()) engine.device().setDataDirectory(o.dataDir);

  // The window (or offscreen surface) comes first among the modules: its events are in
  // before the script's turn, and the input devices work out the axes after both.
  engine::RenderMode mode = o.render.empty() ? (hasDisplay() ? engine::RenderMode::Window : engine::RenderMode::None)
                                             : engine::renderModeFromName(o.render).value_or(engine::RenderMode::None);
  engine::RenderModule* renderer = nullptr;
  if (mode != engine::RenderMode::None) {
    engine::Window::Options window;
    window.mode = mode;
    auto installed = engine::RenderModule::install(engine, window);
    if (installed) {
      renderer = installed.value();
    } else if (!o.render.empty()) {
      std::fprintf(stderr, "stuntrider: --render %s: %s\n", o.render.c_str(), installed.error().c_str());
      return 1;
    } else {
      std::fprintf(stderr, "stuntrider: no window (%s); running headless\n", installed.error().c_str());
      mode = engine::RenderMode::None;
    }
  }
  // Without a picture to show there is no point in real time: the virtual clock runs.
  const bool headless = o.headless || mode == engine::RenderMode::None;

  if (!o.clock.empty()) {
    auto start = engine::parseIsoTime(o.clock);
    if (!start) {
      std::fprintf(stderr, "stuntrider: --clock: not an ISO-8601 time: \"%s\"\n", o.clock.c_str());
      return 2;
    }
    engine.device().pinClock(*start, 0.0);
  } else if (headless) {
    // Pinned to the moment of start, so the device clock runs on the virtual clock.
    engine.device().pinClock(engine::Device::Clock::now(), 0.0);
  }

  int eventsListener = 0;
  if (o.events == "-") {
    eventsListener = engine.events().addListener([](const engine::Event& e) { std::cout << e.toJson() << std::endl; });
  } else if (!o.events.empty() && !engine.events().openFile(o.events)) {
    std::fprintf(stderr, "stuntrider: --events: cannot write \"%s\"\n", o.events.c_str());
    return 2;
  }
  const int logSink = engine::Log::addSink([](engine::LogLevel level, std::string_view text) {
    engine::emitEvent("log", {{"level", engine::logLevelName(level)}, {"text", text}});
  });

  game::defineScenes(engine.scenes(), engine.templates());

  engine::ScriptRunner* runner = nullptr;
  if (!o.script.empty()) {
    auto script = engine::Script::load(o.script);
    runner = &engine.addModule<engine::ScriptRunner>(engine);
    if (renderer) renderer->addScriptCommands(*runner);
    auto loaded = script ? runner->load(std::move(script.value())) : engine::Result<bool>::failure(script.error());
    if (!loaded) {
      std::fprintf(stderr, "stuntrider: %s\n", loaded.error().c_str());
      engine::Log::removeSink(logSink);
      return 2;
    }
  }

  engine.addModule<engine::InputDevices>(engine.input());

  if (!engine.start(0)) {
    engine::Log::removeSink(logSink);
    return 1;
  }
  engine::RunLimits limits;
  // A headless run without a script shows the launch and stops; a window runs until closed.
  limits.maxGameSeconds = o.seconds > 0 ? o.seconds : (runner || !headless ? 0 : kDemoSeconds);
  constexpr float kTargetFps = 60.f;
  const int code = headless ? engine::runHeadless(engine, o.frameTime, limits)
                            : engine::runRealtime(engine, kTargetFps, limits,
                                                  [renderer] { return renderer && renderer->lastPresentWaited(); });
  engine::Log::removeSink(logSink);
  if (eventsListener) engine.events().removeListener(eventsListener);
  return code;
}

}  // namespace app
