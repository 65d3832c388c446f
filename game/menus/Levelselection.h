#pragma once

#include "engine/scene/Component.h"

namespace game {

// The level selection page of the menu scene. Its statics carry the chosen level into
// the level scene and back for as long as the game runs; they are not stored.
class Levelselection : public engine::Component {
 public:
  // 1-based number of the level chosen to play, also the level reported to the ad manager.
  static int Currentlevel;
  // The cash reward of Currentlevel, set in the same step as the choice.
  static int Levelreward;
};

}  // namespace game
