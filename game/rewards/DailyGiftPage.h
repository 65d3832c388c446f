#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/common/Page.h"
#include "game/rewards/TimedBonusClaim.h"

namespace game {

// The daily gift: the ad manager's DailyBonus in coins, claimed as it is or doubled by a
// rewarded video. Opening it renews the "DailyGiftLastTime" stamp, claimed or not. A claim
// shows the coin burst and closes the popup 1.5 s later; each opening pays once (a second
// press or video adds nothing). It opens over the main menu (MenuBonusOffers).
class DailyGiftPage : public Page<DailyGiftPage, Starts::Hidden> {
 public:
  static inline engine::Ref<DailyGiftPage> Instance;

  static constexpr float kPopUpFromX = -1000.f;
  static constexpr float kClaimDoubleDelay = 0.6f;
  static constexpr float kClaimDelay = 0.8f;
  static constexpr float kCloseBtnDelay = 2.5f;  // the close button comes last

  // Set on the scene object.
  engine::Ref<engine::SceneObject> PopUp;
  engine::Ref<engine::SceneObject> ClaimDouble;
  engine::Ref<engine::SceneObject> Claim;
  engine::Ref<engine::SceneObject> CloseBtn;
  engine::Ref<engine::TextLabel> RewardValueTxt;
  engine::Ref<engine::SceneObject> CoinEffect;

  int CoinsCount = 0;  // the gift of this opening

  // The popup on `screen` (a canvas over the menu).
  static DailyGiftPage& build(engine::SceneObject& screen);

  void Open();
  void ClaimBtnClick();
  void ClaimVideoBtnClick();
  void Close();

 private:
  TimedBonusClaim bonus_{*this};
};

}  // namespace game
