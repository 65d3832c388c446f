#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

// The coin burst of a claim: each time its object is shown, a ring of gold coins flies out
// from the middle, spins and shrinks away (about 1.2 s of game time). Build it hidden with
// `build`; show it to play it.
class CoinBurst : public engine::Component {
 public:
  static constexpr int kCoins = 14;
  static constexpr float kFlySeconds = 0.7f;
  static constexpr float kShrinkSeconds = 0.45f;

  // A hidden burst filling `parent`, centred on its middle and reaching `radius` out.
  static CoinBurst& build(engine::SceneObject& parent, float radius);

  void onShown() override;

 private:
  struct Coin {
    engine::Ref<engine::SceneObject> object;
    glm::vec2 target;
  };
  std::vector<Coin> coins_;
};

}  // namespace game
