#pragma once

#include "game/common/Page.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIcontrols;

// The first level's help (the tutorial's hints), shown 1.2 s into level 1 until closed.
class HelpPanel : public Page<HelpPanel, Starts::Hidden> {
 public:
  // Its layout on `screen`, given to the run controller.
  static HelpPanel& build(engine::SceneObject& screen, UIcontrols& level);
};

}  // namespace game
