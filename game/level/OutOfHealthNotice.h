#pragma once

#include "game/common/Page.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIcontrols;

// The notice that the car is out of health (the continue offer follows).
class OutOfHealthNotice : public Page<OutOfHealthNotice, Starts::Hidden> {
 public:
  // Its layout on `screen`, given to the run controller.
  static OutOfHealthNotice& build(engine::SceneObject& screen, UIcontrols& level);
};

}  // namespace game
