#include "tests/flows/InProcessRun.h"

#include <optional>

#include "app/AdsCommand.h"
#include "engine/device/Device.h"
#include "engine/net/Downloader.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameDriver.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiEvents.h"
#include "game/ads/XMLReader.h"
#include "game/scenes/GameScenes.h"
#include "packages/adnetwork/TestAdNetwork.h"
#include "packages/analytics/AnalyticsService.h"
#include "packages/notifications/NotificationCentre.h"
#include "packages/tween/TweenSystem.h"
#include "tests/flows/FlowRun.h"
#include "tests/flows/LevelRunStandIn.h"

namespace flows {

InProcessRun InProcessRun::play(const std::string& script, const InProcessSettings& settings) {
  InProcessRun run;
  const DataDir own;
  const std::string dataDir = settings.dataDir.empty() ? own.path : settings.dataDir;
  // The store outlives the engine, as in the game, so the objects' last writes reach it.
  std::optional<engine::SettingsStore> store;
  {
    engine::Engine engine;
    engine.device().setDataDirectory(dataDir);
    // The device clock pinned as the game's --clock pins it, so the stamps it writes repeat.
    engine.device().pinClock(*engine::parseIsoTime(RunSettings{}.clock), 0.0);
    store.emplace(dataDir);
    engine::SettingsStore::install(&*store);
    engine.device().setUrlOpener([](const std::string&) { return true; });
    engine.device().setShareSheet([&run](const std::string&, const std::string& text) {
      run.clipboard.push_back(text);
      return engine::Device::ShareVia::Clipboard;
    });
    const int listener = engine.events().addListener([&run](const engine::Event& e) {
      run.log.push_back(nlohmann::json::parse(e.toJson()));
    });
    auto& ads = engine.addModule<adnetwork::TestAdNetwork>(engine, 0);
    engine.addModule<analytics::AnalyticsService>(engine);
    engine.addModule<notifications::NotificationCentre>(engine);
    engine.addModule<tween::TweenSystem>(engine.time());  // the menu scene's motion, as in the game

    game::defineScenes(engine.scenes(), engine.templates(), {.feedBase = settings.feedBase});
    // The stand-ins join the real scenes as they come in.
    const bool feedIsIn = settings.feedBase.empty();
    const auto standIns = engine.scenes().onLoaded([&engine, feedIsIn](const engine::SceneInfo& scene, engine::LoadMode) {
      if (scene.build == 0 && feedIsIn) {
        auto& feed = engine::SceneObject::create("XMLReader", engine.runtime().find("AdManager"));
        feed.add<game::XMLReader>().IsXmlDataLoaded = true;
      } else if (scene.name == "Menu") {
        LevelRunStandIn::build();
      }
    });

    auto& runner = engine.addModule<engine::ScriptRunner>(engine);
    app::addAdsCommand(runner, ads);
    engine::UiEvents::install(engine);
    if (!feedIsIn)
      engine.addModule<engine::Downloader>(engine.dispatcher(), engine.device(), engine::Downloader::Delivery::Lockstep);
    auto loaded = engine::Script::load(std::string(STUNT_FLOWS_DIR) + "/" + script);
    if (!loaded || !runner.load(std::move(loaded.value()))) {
      run.exitCode = 2;
    } else if (!engine.start(0)) {
      run.exitCode = 1;
    } else {
      run.exitCode = engine::runHeadless(engine, 1.f / 60.f, {});
      // The scene leaves before the log is read, so the pages' last hidden events are in it.
      engine.runtime().destroyAll();
    }
    engine.events().removeListener(listener);
  }
  engine::SettingsStore::install(nullptr);
  return run;
}

}  // namespace flows
