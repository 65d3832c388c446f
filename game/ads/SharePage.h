#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Page.h"

namespace engine {
class TextLabel;
}

namespace game {

// The popup inviting the player to share the game, opened after a level listed for it:
// the share button opens the share sheet (through the ad manager's FacebookShare); the
// close button grows in 2.5 s after the popup has slid in.
class SharePage : public Page<SharePage, Starts::Hidden> {
 public:
  static inline engine::Ref<SharePage> instance;

  static constexpr float kSlideFrom = 1000.f;  // units above its place
  static constexpr float kSlideSeconds = 0.4f;
  static constexpr float kCloseDelaySeconds = 2.5f;
  static constexpr float kCloseGrowSeconds = 0.5f;

  engine::Ref<engine::SceneObject> PopUp;
  engine::Ref<engine::SceneObject> CloseBtn;
  engine::Ref<engine::TextLabel> Desc;

  // The popup on `screen`.
  static SharePage& build(engine::SceneObject& screen);

  virtual void Open();
  // Bound to the share button.
  void ShareClick();
  // Bound to CloseBtn.
  void Close();
};

}  // namespace game
