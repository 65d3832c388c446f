/*
 * Holds a bike upright in two independent ways, through the transform's angles and the body's
 * constraints, each skipped when its pointer is unset.
 */
#include "game/vehicles/CheckBike.h"

#include "engine/core/Euler.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"

namespace game {

void CheckBike::onPhysicsStep() {
  if (Mainobj) {
    glm::vec3 angles = Mainobj->eulerAngles();
    angles.z = 0.f;
    Mainobj->setRotation(engine::quatFromEuler(angles));
  }
  // OR-ing the flag in keeps constraints the body already has.
  if (Rigidbodyobj)
    Rigidbodyobj->setConstraints(Rigidbodyobj->constraints() | engine::BodyConstraints::FreezeRotationZ);
}

}  // namespace game
