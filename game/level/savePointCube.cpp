/*
 * Turns off the object's mesh renderer at creation; an object without one is left alone.
 */
#include "game/level/savePointCube.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace game {

void savePointCube::onCreated() {
  if (auto* mesh = object().get<engine::MeshRenderer>()) mesh->setEnabled(false);
}

}  // namespace game
