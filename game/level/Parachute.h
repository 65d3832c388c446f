#pragma once

#include "engine/scene/Component.h"

namespace game {

// A prop floating in the air (its body free of gravity) until something hits it: on any
// collision its rigid body starts using gravity and it drops.
class Parachute : public engine::Component {
 public:
  void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
