#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RigidBody;
class Transform;
class WheelCollider;
}  // namespace engine

namespace game {

// Keeps a bike body from rolling: each physics step it clears the roll (world Euler z) of
// `Mainobj` and freezes `Rigidbodyobj`'s rotation about its Z axis.
class CheckBike : public engine::Component {
 public:
  engine::WheelCollider* Frontwheel = nullptr;  // not read
  engine::WheelCollider* Rearwheel = nullptr;   // not read
  engine::Transform* Mainobj = nullptr;
  engine::RigidBody* Rigidbodyobj = nullptr;

  void onPhysicsStep() override;
};

}  // namespace game
