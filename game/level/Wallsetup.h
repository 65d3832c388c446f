#pragma once

#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The volume in front of a brick wall, whose bricks stand held in place until it is
// entered.
//
// Public operation, called by the course triggers (a name or tag containing "Walltrigger"):
//   Enableallbricks()  every body of `Allbricks` becomes non-kinematic, so the wall
//                      collapses when hit. Releasing twice changes nothing; bricks that
//                      are gone are passed over.
class Wallsetup : public engine::Component {
 public:
  std::vector<engine::Ref<engine::RigidBody>> Allbricks;

  void Enableallbricks();
};

}  // namespace game
