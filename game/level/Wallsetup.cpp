/*
 * Hands the listed bricks over to physics, passing over empty references.
 */
#include "game/level/Wallsetup.h"

namespace game {

void Wallsetup::Enableallbricks() {
  for (const auto& brick : Allbricks)
    if (brick) brick->setKinematic(false);
}

}  // namespace game
