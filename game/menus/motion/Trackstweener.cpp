/*
 * Undoes on hiding the small scales that an interrupted pop-in can leave.
 */
#include "game/menus/motion/Trackstweener.h"

namespace game {

void Trackstweener::onHidden() {
  for (const auto& ref : scalefrom_obj)
    if (engine::SceneObject* o = ref.get()) o->transform().setLocalScale(glm::vec3(1.f));
}

}  // namespace game
