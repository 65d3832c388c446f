#pragma once

#include <array>

#include "engine/core/Subscription.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Page.h"

namespace engine {
class TextLabel;
}

namespace game {

// The five-star rating popup, opened after a level listed for it (or by a rate button).
// A tap on a star fills that many; four or five offer the store page, fewer a thank-you.
// Either button counts as rated for good ("IsRated"), tells the RateSuccessCallBack
// listeners and closes the popup.
class RatePage : public Page<RatePage, Starts::Hidden> {
 public:
  static inline engine::Ref<RatePage> instance;
  // Called when the player has rated (either button), with nothing.
  static inline engine::Signal<> RateSuccessCallBack;

  static constexpr int kStars = 5;
  static constexpr float kSlideFrom = 1000.f;   // units above its place
  static constexpr float kSlideSeconds = 0.4f;
  static constexpr std::string_view kStorePage = "market://details?id=";

  engine::Ref<engine::SceneObject> PopUp;  // the panel that slides in
  std::array<engine::Ref<engine::SceneObject>, kStars> FillStars;
  engine::Ref<engine::SceneObject> RateBtn;
  engine::Ref<engine::SceneObject> ThankYouBtn;
  engine::Ref<engine::TextLabel> Desc;

  // The popup on `screen`.
  static RatePage& build(engine::SceneObject& screen);

  // Shows the popup with no star filled and neither closing button.
  virtual void Open();
  // Bound to the five stars (1 to 5).
  void StarClick(int StarCount);
  // Bound to RateBtn: opens the game's store page.
  void RateClick();
  // Bound to ThankYouBtn.
  void ThankYouClick();
  // Bound to the close button: hides the popup, rated or not.
  void Close();
};

}  // namespace game
