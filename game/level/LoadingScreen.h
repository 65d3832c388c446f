#pragma once

namespace engine {
class SceneObject;
}

namespace game {

// The look of the level's loading screens: the whole screen in navy with the word and a
// row of dots, over everything and taking every press.
struct LoadingScreen {
  static void build(engine::SceneObject& page);
};

}  // namespace game
