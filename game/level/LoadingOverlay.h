#pragma once

#include "game/common/Page.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIcontrols;

// Covers the level while it comes in, until the run controller shows it.
class LoadingOverlay : public Page<LoadingOverlay> {
 public:
  // Its layout on `screen`, given to the run controller.
  static LoadingOverlay& build(engine::SceneObject& screen, UIcontrols& level);
};

}  // namespace game
