#include "game/scenes/GameScenes.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/menus/Menupage.h"
#include "game/scenes/BikeTemplate.h"
#include "game/scenes/CarTemplate.h"
#include "game/scenes/LaunchScene.h"
#include "game/scenes/LevelScene.h"

namespace game {

void defineScenes(engine::SceneManager& scenes, engine::TemplateLibrary& templates) {
  scenes.define({"Launch", 0, buildLaunchScene, {}});
  scenes.define({"Menu", 1, [] {
                   auto& root = engine::SceneObject::create("MenuRoot");
                   engine::SceneObject::create("Menupage", &root).add<Menupage>();
                 },
                 {}});
  scenes.define({"FinalScene", 2, [] { buildLevelScene(); }, {}});
  BikeTemplate::defineAll(templates);
  CarTemplate::defineAll(templates);
}

}  // namespace game
