#pragma once

#include "engine/scene/Component.h"

namespace game {

// The level-complete page of the level scene.
class LevelComplete : public engine::Component {
 public:
  // The level is ending in success: set at the finish and when this page opens, cleared
  // when the level scene's controller is created and when a level is resumed. While set,
  // a crash or a loss of health no longer opens the resume page.
  static bool IsShownLvlCompelte;
};

}  // namespace game
