#pragma once

#include "game/common/Page.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIcontrols;

// The lives page: how many lives, and back to the last save point.
class LivesPanel : public Page<LivesPanel, Starts::Hidden> {
 public:
  // Its layout on `screen`, given to the run controller.
  static LivesPanel& build(engine::SceneObject& screen, UIcontrols& level);
};

}  // namespace game
