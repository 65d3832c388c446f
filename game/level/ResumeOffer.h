#pragma once

#include "game/common/Page.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIcontrols;

// The continue offer after a crash past a save point: a video within the countdown.
class ResumeOffer : public Page<ResumeOffer, Starts::Hidden> {
 public:
  // Its layout on `screen`, given to the run controller.
  static ResumeOffer& build(engine::SceneObject& screen, UIcontrols& level);
};

}  // namespace game
