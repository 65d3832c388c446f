#pragma once

#include "engine/scene/Component.h"

namespace game {

// Keeps its object (with the whole tree it belongs to) alive across scene loads from the
// moment it is created: the ad manager's object lives for the whole run.
class KeptAcrossLoads : public engine::Component {
 public:
  void onCreated() override;
};

}  // namespace game
