/*
 * Swaps the whole box for its splinters; empty references are skipped, so a partly filled prop
 * still breaks.
 */
#include "game/level/PlayEffects.h"

#include "engine/physics/Collider.h"

namespace game {

void PlayEffects::playwoodeneffect() {
  for (const auto& mesh : _meshWood)
    if (mesh) mesh->hide();
  if (woodeneffect) woodeneffect->show();
  if (auto* collider = object().get<engine::Collider>()) collider->setEnabled(false);
}

}  // namespace game
