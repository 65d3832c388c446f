#pragma once

#include "game/common/Page.h"

namespace engine {
class SceneObject;
}

namespace game {

class PlayercontrolUI;
class UIcontrols;

// The HUD while riding: health, repair and reset top left (a car's only), the stars top
// centre, the coins video, lives and pause top right, the get-out button at the right.
class LevelHud : public Page<LevelHud> {
 public:
  // Its layout on `screen` with a slot for each of the course's stars, given to the run
  // controller.
  static LevelHud& build(engine::SceneObject& screen, UIcontrols& level, PlayercontrolUI& controls, int stars);
};

}  // namespace game
