#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/common/Page.h"

namespace game {

// The welcome gift of the very first launch: the ad manager's WelcomeGiftReward in coins,
// with one claim button. It opens over the main menu (MenuBonusOffers). The claim hands the
// coins to the ad framework's reward hook and pays them into the cash, once per opening
// (the button then takes no more presses); closing asks the ad manager to load the menu,
// which it has done already on this path.
class WelcomeGiftPage : public Page<WelcomeGiftPage, Starts::Hidden> {
 public:
  static inline engine::Ref<WelcomeGiftPage> instance;

  static constexpr float kPopUpFromY = 1000.f;

  // Set on the scene object.
  engine::Ref<engine::SceneObject> PopUp;
  engine::Ref<engine::Button> ClaimBtn;
  engine::Ref<engine::TextLabel> RewardTxt;  // the amount

  // The popup on `screen` (a canvas over the menu).
  static WelcomeGiftPage& build(engine::SceneObject& screen);

  void Open();
  void claimBtnClick();
  void Close();

 private:
  bool paid_ = false;
};

}  // namespace game
