#pragma once

#include "game/common/Page.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIcontrols;

// The pause page: the game stands still behind it. Resume, home or give up.
class PausePanel : public Page<PausePanel, Starts::Hidden> {
 public:
  // Its layout on `screen`, given to the run controller.
  static PausePanel& build(engine::SceneObject& screen, UIcontrols& level);
};

}  // namespace game
