#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/common/Page.h"
#include "game/rewards/TimedBonusClaim.h"

namespace game {

// The offline earnings: the ad manager's OfflineBonus_Hour for each whole hour away, at
// most five hours' worth, claimed as it is or doubled by a rewarded video. Opening it
// renews the "OfflineEarningsLastTime" stamp, claimed or not. A claim shows the coin burst
// and closes the popup 1.5 s later; each opening pays once. It opens over the main menu
// (MenuBonusOffers), after the daily gift when both are due.
class OfflineEarningsPage : public Page<OfflineEarningsPage, Starts::Hidden> {
 public:
  static inline engine::Ref<OfflineEarningsPage> Instance;

  static constexpr int kMostHours = 5;
  static constexpr float kPopUpFromX = -1000.f;
  static constexpr float kClaimDoubleDelay = 0.4f;
  static constexpr float kClaimDelay = 0.6f;
  static constexpr float kCloseBtnDelay = 2.5f;

  // Set on the scene object.
  engine::Ref<engine::SceneObject> PopUp;
  engine::Ref<engine::SceneObject> ClaimDouble;
  engine::Ref<engine::SceneObject> Claim;
  engine::Ref<engine::SceneObject> CloseBtn;  // the scene's close control
  engine::Ref<engine::TextLabel> CoinsTxt;
  engine::Ref<engine::SceneObject> CoinsBlastEffect;

  int offlineEarningcount = 0;  // the amount of this opening

  // The popup on `screen` (a canvas over the menu).
  static OfflineEarningsPage& build(engine::SceneObject& screen);

  // The coins for `Hours` away: whole hours only (2.9 count as 2), none below 0, at most
  // five, times the hourly rate.
  static int earningsFor(double Hours);

  void Open(double Hours);
  void ClaimBtnClick();
  void Claim_DoubleClick();
  void Close();

 private:
  TimedBonusClaim bonus_{*this};
};

}  // namespace game
