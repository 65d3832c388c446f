#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}
namespace carphysics {
class CarController;
}

namespace game {

// A car's tail lamps glow brighter while its brake is held or it reverses.
class CarLamps : public engine::Component {
 public:
  static constexpr float kGlow = 0.5f, kBrakingGlow = 2.5f;  // emission as a share of the lamp's colour

  carphysics::CarController* car = nullptr;
  engine::SceneObject* tailLamps = nullptr;  // every mesh below it is a lamp

  void onFrame() override;

 private:
  bool braking_ = false;
};

}  // namespace game
