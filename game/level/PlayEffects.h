#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// A wooden box the vehicle drives through.
//
// Public operation, called by the course triggers (a "woodenbox" volume):
//   playwoodeneffect()  hides every object of `_meshWood` (the box), shows `woodeneffect`
//                       (the splinters) and switches off this object's collider, so the
//                       box breaks once.
class PlayEffects : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> _meshWood;
  engine::Ref<engine::SceneObject> woodeneffect;

  void playwoodeneffect();
};

}  // namespace game
