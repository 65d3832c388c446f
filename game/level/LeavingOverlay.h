#pragma once

#include "game/common/Page.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIcontrols;

// The loading screen while the level makes way for the menu.
class LeavingOverlay : public Page<LeavingOverlay, Starts::Hidden> {
 public:
  // Its layout on `screen`, given to the run controller.
  static LeavingOverlay& build(engine::SceneObject& screen, UIcontrols& level);
};

}  // namespace game
