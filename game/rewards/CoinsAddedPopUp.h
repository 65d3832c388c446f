#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/ads/AdEnums.h"
#include "game/common/Page.h"
#include "game/rewards/CoinClaim.h"

namespace game {

// Announces coins with a thank-you text (by the kind of reward) and lets the player claim
// them, or twice the amount by watching a rewarded video. The video button comes first; the
// plain claim only after about three seconds. A plain claim closes it at once, a doubled one
// 0.5 s later; each opening pays once. The gift box opens it with the kind `Gift`.
class CoinsAddedPopUp : public Page<CoinsAddedPopUp, Starts::Hidden> {
 public:
  static inline engine::Ref<CoinsAddedPopUp> instance;

  static constexpr float kPopUpFromY = 1000.f;
  static constexpr float kPopUpY = -20.f;
  static constexpr float kClaim2XDelay = 0.4f;
  static constexpr float kClaimDelay = 2.5f;
  static constexpr float kCloseAfterDoubleClaim = 0.5f;

  // Set on the scene object.
  engine::Ref<engine::SceneObject> PopUp;
  engine::Ref<engine::SceneObject> ClaimBtn;
  engine::Ref<engine::SceneObject> Claim2XBtn;
  engine::Ref<engine::TextLabel> Desc;        // the thank-you text
  engine::Ref<engine::TextLabel> RewardDesc;  // the amount

  int gotCoins = 0;  // the amount of this opening

  // The popup on `screen` (a canvas over the pages).
  static CoinsAddedPopUp& build(engine::SceneObject& screen);

  // The thank-you text of a kind of reward; nothing for the kinds that keep the text there
  // is (WelcomeGift, and any value outside the enumeration).
  static const char* thankYouText(RewardDescType rewardType);

  void Open(int Coins, RewardDescType rewardType);
  void ClaimBtnClick();
  void Claim2XBtnClick();
  void Close();

 private:
  CoinClaim claim_;
};

}  // namespace game
