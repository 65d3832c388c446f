#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// When it first runs, its objects slide one after another to local x = -300, overshooting
// a little and settling.
class DummyScript : public engine::Component {
 public:
  static constexpr float kTargetX = -300.f;
  static constexpr float kStep = 0.1f;

  std::vector<engine::Ref<engine::SceneObject>> obj;

  void onFirstRun() override;
};

}  // namespace game
