#include "game/scenes/GameScenes.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/scenes/LaunchPlaceholder.h"

namespace game {

void defineScenes(engine::SceneManager& scenes, engine::TemplateLibrary& /*templates*/) {
  scenes.define({"Launch", 0, [] {
                   auto& launch = engine::SceneObject::create("Launch");
                   launch.add<LaunchPlaceholder>();
                 },
                 {}});
  scenes.define({"Menu", 1, [] { engine::SceneObject::create("MenuRoot"); }, {}});
  scenes.define({"FinalScene", 2, [] { engine::SceneObject::create("LevelRoot"); }, {}});
}

}  // namespace game
