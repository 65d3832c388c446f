#include "app/GameRun.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/AdsCommand.h"
#include "app/RiderRun.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/net/Downloader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/InputDevices.h"
#include "engine/render/RasteriserThreads.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameDriver.h"
#include "engine/script/ScriptRunner.h"
#include "engine/script/ServiceCommands.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiFont.h"
#include "game/level/LevelStart.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LaunchScene.h"
#include "packages/adnetwork/TestAdNetwork.h"
#include "packages/analytics/AnalyticsService.h"
#include "packages/notifications/NotificationCentre.h"
#include "packages/social/TestSocialNetwork.h"
#include "packages/tween/TweenSystem.h"
#include "engine/core/EventNames.h"

namespace app {
namespace {

// A headless run without a script or a time limit shows the launch and stops.
constexpr double kDemoSeconds = 10.0;
constexpr double kRiderSeconds = 600.0;
constexpr float kTargetFps = 60.f;

bool hasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wl && *wl);
}

// For as long as the run lasts, the game's log lines also go to the event log, and the
// event log goes where --events says.
class EventOutput {
 public:
  explicit EventOutput(engine::Engine& engine) : engine_(engine) {
    sink_ = engine::Log::addSink([](engine::LogLevel level, std::string_view text) {
      engine::emitEvent(engine::ev::Log, {{"level", engine::logLevelName(level)}, {"text", text}});
    });
  }
  ~EventOutput() { engine::Log::removeSink(sink_); }
  EventOutput(const EventOutput&) = delete;
  EventOutput& operator=(const EventOutput&) = delete;

  // "-" is standard output; false when the file cannot be opened.
  bool open(const std::string& where) { return where.empty() || engine_.events().openFile(where); }
  // Closes the log at the end of the run: an event log that could not be written (a full
  // disk) fails a run that would otherwise have succeeded.
  int finish(int exitCode) {
    if (engine_.events().close()) return exitCode;
    std::fprintf(stderr, "stuntrider: --events: %s\n", engine_.events().writeError().c_str());
    return exitCode == 0 ? 1 : exitCode;
  }

 private:
  engine::Engine& engine_;
  int sink_ = 0;
};

engine::RenderMode renderModeOf(const RunOptions& o) {
  return o.render.empty() ? (hasDisplay() ? engine::RenderMode::Window : engine::RenderMode::None)
                          : engine::renderModeFromName(o.render).value_or(engine::RenderMode::None);
}

// The window or offscreen surface, when the run asks for one (or by default, when there
// is a display). Nothing when the run draws nothing; an error only when --render asked
// for something that cannot be had.
engine::Result<engine::RenderModule*> installRenderer(engine::Engine& engine, const RunOptions& o) {
  const engine::RenderMode mode = renderModeOf(o);
  if (mode == engine::RenderMode::None) return static_cast<engine::RenderModule*>(nullptr);
  engine::Window::Options window;
  window.mode = mode;
  auto installed = engine::RenderModule::install(engine, window);
  if (installed || !o.render.empty()) return installed;
  std::fprintf(stderr, "stuntrider: no window (%s); running headless\n", installed.error().c_str());
  return static_cast<engine::RenderModule*>(nullptr);
}

}  // namespace

int runGame(const RunOptions& given) {
  RunOptions o = given;
  if (auto refused = RiderRun::prepare(o)) return *refused;
  // Past the file-size limit a write fails (and is reported) instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  // A player sees the loading screen as soon as the window is open, and the rest loads
  // behind it: the font is rasterised while the window opens, and the sound device, the
  // content, the store and the sounds come after the first frame.
  if (renderModeOf(o) != engine::RenderMode::None) {
    engine::limitRasteriserThreads();  // it may change the environment: before the font's thread starts
    engine::UiFont::prepareInBackground();
  }

  std::optional<game::LevelStart> levelStart;
  if (o.level) {
    levelStart = game::LevelStart{*o.level, o.vehicle, o.course, o.bot};
    if (const std::string why = levelStart->whyNot(); !why.empty()) {
      std::fprintf(stderr, "stuntrider: %s\n", engine::escapeControls(why).c_str());
      return 2;
    }
  }
  // Made before the engine so that it outlives the objects' destroyed hooks.
  std::optional<engine::SettingsStore> store;
  engine::Engine engine(o.seed.value_or(0));
  if (!o.dataDir.empty()) engine.device().setDataDirectory(o.dataDir);

  EventOutput events(engine);
  if (!events.open(o.events)) {
    std::fprintf(stderr, "stuntrider: --events: cannot write \"%s\"\n", o.events.c_str());
    return 2;
  }

  // The window comes first among the modules: its events are in before the script's
  // turn, and the input devices work out the axes after both (added below).
  auto renderer = installRenderer(engine, o);
  if (!renderer) {
    std::fprintf(stderr, "stuntrider: --render %s: %s\n", o.render.c_str(), renderer.error().c_str());
    return 1;
  }
  if (engine::RenderModule* shown = renderer.value()) {
    game::showStartScreen();
    shown->showNow();
    engine::SoundLibrary::standard().makeAllInBackground();
  }
  // Without a picture to show there is no point in real time: the virtual clock runs.
  const bool headless = o.headless || renderer.value() == nullptr;
  // Nobody sits at a headless run: the addresses it opens go to the event log only.
  if (headless) engine.device().setUrlOpener([](const std::string&) { return true; });

  if (!o.clock.empty()) {
    auto start = engine::parseIsoTime(o.clock);
    if (!start) {
      std::fprintf(stderr, "stuntrider: --clock: not an ISO-8601 time from %d to %d: \"%s\"\n", engine::kFirstClockYear,
                   engine::kLastClockYear, engine::escapeControls(o.clock).c_str());
      return 2;
    }
    engine.device().pinClock(*start, 0.0);
  } else if (headless) {
    // Pinned to the moment of start, so the device clock runs on the virtual clock.
    engine.device().pinClock(engine::Device::Clock::now(), 0.0);
  }

  // Opened once the log reaches the event log, so a damaged store shows up there too.
  store.emplace(engine.device().dataDirectory());
  engine::SettingsStore::install(&*store);

  // A headless run races ahead of real time: its sound is mixed offline, never played.
  engine.addModule<engine::AudioSystem>(headless ? engine::AudioOutput::Loopback : engine::AudioOutput::Device);
  engine.addModule<engine::PhysicsWorld>();
  engine.addModule<tween::TweenSystem>(engine.time());
  // The outside services of a run: their answers come from threads of their own.
  auto& ads = engine.addModule<adnetwork::TestAdNetwork>(engine, o.seed.value_or(0));
  for (const std::string& setting : o.ads)
    if (const std::string error = applyAdsSetting(ads, setting); !error.empty()) {
      std::fprintf(stderr, "stuntrider: --ads \"%s\": %s\n", setting.c_str(), error.c_str());
      return 2;
    }
  engine.addModule<analytics::AnalyticsService>(engine);
  engine.addModule<social::TestSocialNetwork>(engine, o.seed.value_or(0));
  // A run in a window shows due reminders through the desktop's notifier, when it has one.
  engine.addModule<notifications::NotificationCentre>(engine).behaviour().desktopNotifier = !headless;
  game::defineScenes(engine.scenes(), engine.templates(), {.feedBase = o.feedBase});

  engine::ScriptRunner* runner = nullptr;
  if (!o.script.empty()) {
    runner = &engine.addModule<engine::ScriptRunner>(engine);
    if (renderer.value()) engine::addScreenshotCommand(*runner, *renderer.value());
    addAdsCommand(*runner, ads);
    RiderRun::addBotCommand(*runner);
  }
  engine.addModule<engine::InputDevices>(engine.input());
  // The pointers reach the user interface once the devices and the script have put them down.
  engine::UiEvents& ui = engine::UiEvents::install(engine);
  // Last in the input phase, so a script's `network off` cuts the downloads in the same frame.
  // A headless run waits for its downloads at the start of each frame: they take no game time.
  engine.addModule<engine::Downloader>(engine.dispatcher(), engine.device(),
                                       headless ? engine::Downloader::Delivery::Lockstep
                                                : engine::Downloader::Delivery::AsTheyArrive);
  if (runner) {
    engine::addTypeCommand(*runner, ui);
    auto script = engine::Script::load(o.script);
    auto loaded = script ? runner->load(std::move(script.value())) : engine::Result<bool>::failure(script.error());
    if (!loaded) {
      std::fprintf(stderr, "stuntrider: %s\n", loaded.error().c_str());
      return 2;
    }
  }

  RiderRun rider(engine, o);
  if (!engine.start(0)) return 1;
  if (levelStart) levelStart->begin();
  engine::RunLimits limits;
  // A headless run without a script shows the launch and stops; a window runs until closed.
  // A bot's run, a recording or a replay ends at the run's summary (RiderRun); at the
  // latest after kRiderSeconds.
  const bool rides = o.bot || !o.record.empty() || !o.replay.empty();
  limits.maxGameSeconds =
      o.seconds > 0 ? o.seconds : (runner || !headless ? 0 : (rides ? kRiderSeconds : kDemoSeconds));
  engine::RenderModule* shown = renderer.value();
  const int code = headless ? engine::runHeadless(engine, o.frameTime, limits)
                            : engine::runRealtime(engine, kTargetFps, limits,
                                                  [shown] { return shown && shown->lastPresentWaited(); });
  // The scene leaves before the log closes, so the pages' last hidden events are in it.
  engine.runtime().destroyAll();
  return events.finish(code);
}

}  // namespace app
