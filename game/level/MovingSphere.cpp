/*
 * Releases the held ball to physics; calling it again changes nothing.
 */
#include "game/level/MovingSphere.h"

namespace game {

void MovingSphere::EnableMovement() {
  if (SphereObstacle) SphereObstacle->setKinematic(false);
}

}  // namespace game
