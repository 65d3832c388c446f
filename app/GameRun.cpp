#include "app/GameRun.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameDriver.h"
#include "engine/script/ScriptRunner.h"
#include "engine/store/SettingsStore.h"
#include "game/scenes/GameScenes.h"
#include "packages/tween/TweenSystem.h"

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
  // Until the renderer exists every run is headless; a display only changes the note.
  const bool headless = true;
  if (!o.headless)
    std::fprintf(stderr, "%s\n", hasDisplay() ? "stuntrider: this build has no window yet; running headless"
                                              : "stuntrider: no display; running headless");

  // Made before the engine so that it outlives the objects' destroyed hooks.
  std::optional<engine::SettingsStore> store;
  engine::Engine engine(o.seed.value_or(0));
  // A headless run races ahead of real time: its sound is mixed offline, never played.
  engine.addModule<engine::AudioSystem>(headless ? engine::AudioOutput::Loopback : engine::AudioOutput::Device);
  if (!o.dataDir.empty()) engine.device().setDataDirectory(o.dataDir);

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

  // Opened once the log reaches the event log, so a damaged store shows up there too.
  store.emplace(engine.device().dataDirectory());
  engine::SettingsStore::install(&*store);

  engine.addModule<engine::PhysicsWorld>();
  game::defineScenes(engine.scenes(), engine.templates());
  engine.addModule<tween::TweenSystem>(engine.time());

  engine::ScriptRunner* runner = nullptr;
  if (!o.script.empty()) {
    auto script = engine::Script::load(o.script);
    runner = &engine.addModule<engine::ScriptRunner>(engine);
    auto loaded = script ? runner->load(std::move(script.value())) : engine::Result<bool>::failure(script.error());
    if (!loaded) {
      std::fprintf(stderr, "stuntrider: %s\n", loaded.error().c_str());
      engine::Log::removeSink(logSink);
      return 2;
    }
  }

  if (!engine.start(0)) {
    engine::Log::removeSink(logSink);
    return 1;
  }
  engine::RunLimits limits;
  limits.maxGameSeconds = o.seconds > 0 ? o.seconds : (runner ? 0 : kDemoSeconds);
  const int code = engine::runHeadless(engine, o.frameTime, limits);
  engine::Log::removeSink(logSink);
  if (eventsListener) engine.events().removeListener(eventsListener);
  return code;
}

}  // namespace app
