#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Shows the level scene's content in two stages: LObj when it first runs, MObj when the
// level container asks (its own first run, which comes after this one's).
class EnableContent : public engine::Component {
 public:
  static inline engine::Ref<EnableContent> mee;
  engine::Ref<engine::SceneObject> LObj;
  engine::Ref<engine::SceneObject> MObj;

  void EnableThings();

  void onFirstRun() override;
};

}  // namespace game
