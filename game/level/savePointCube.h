#pragma once

#include "engine/scene/Component.h"

namespace game {

// On a save point's volume: when created it switches off its own mesh, so save points are
// invisible in play (the course editor still sees them drawn).
class savePointCube : public engine::Component {
 public:
  void onCreated() override;
};

}  // namespace game
