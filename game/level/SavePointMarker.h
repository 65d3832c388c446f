#pragma once

#include "game/common/Page.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIcontrols;

// The marker telling the player a save point was reached: shown by the save point's
// volume, it goes again by itself a little later.
class SavePointMarker : public Page<SavePointMarker, Starts::Hidden> {
 public:
  static constexpr float kShownSeconds = 2.f;

  // Its layout on `screen`, given to the run controller.
  static SavePointMarker& build(engine::SceneObject& screen, UIcontrols& level);

 protected:
  void onPageShown() override;
};

}  // namespace game
