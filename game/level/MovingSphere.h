#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Component.h"

namespace game {

// The volume of a rolling ball, which waits held in place until the vehicle comes near.
//
// Public operation, called by the course triggers (a "MovingSphere" volume):
//   EnableMovement()  the ball's body becomes non-kinematic: it falls and rolls under
//                     physics. Without a ball it does nothing.
class MovingSphere : public engine::Component {
 public:
  engine::Ref<engine::RigidBody> SphereObstacle;

  void EnableMovement();
};

}  // namespace game
