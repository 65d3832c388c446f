/*
 * Registers the three scenes with their build numbers and builders, then the vehicle and prop
 * templates; the scene builders are handed over here, not called.
 */
#include "game/scenes/GameScenes.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/scenes/BikeTemplate.h"
#include "game/scenes/CarTemplate.h"
#include "game/scenes/LaunchScene.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/PropTemplates.h"

namespace game {

void defineScenes(engine::SceneManager& scenes, engine::TemplateLibrary& templates, const GameOptions& options) {
  // feedBase is copied into the lambda, which may run after options is gone.
  scenes.define({"Launch", 0, [feedBase = options.feedBase] { buildLaunchScene(feedBase); }, {}});
  scenes.define({"Menu", 1, buildMenuScene, {}});
  scenes.define({"FinalScene", 2, [] { buildLevelScene(); }, {}});
  BikeTemplate::defineAll(templates);
  CarTemplate::defineAll(templates);
  PropTemplates::defineAll(templates);
}

}  // namespace game
