#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Puts the ears of the game where its object is: on the camera, spatial sound sources are
// heard from the camera's pose. Updated after each frame, once cameras have moved; with
// several listeners the last one updated wins.
class SoundListener : public Component {
 public:
  void onShown() override { apply(); }
  void onAfterFrame() override { apply(); }

 private:
  void apply();
};

}  // namespace engine
