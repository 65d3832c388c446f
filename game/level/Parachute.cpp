/*
 * Turns gravity on at each collision; later hits merely repeat the setting.
 */
#include "game/level/Parachute.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace game {

void Parachute::onCollisionEnter(const engine::Collision&) {
  if (auto* body = object().get<engine::RigidBody>()) body->setUseGravity(true);
}

}  // namespace game
