/*
 * Shows two objects in separate steps, skipping a reference that is empty.
 */
#include "game/level/EnableContent.h"

namespace game {

void EnableContent::onFirstRun() {
  if (engine::SceneObject* o = LObj.get()) o->show();
}

void EnableContent::EnableThings() {
  if (engine::SceneObject* o = MObj.get()) o->show();
}

}  // namespace game
