/*
 * Offers the configured daily coins and pays them through bonus_, which keeps the paid state of
 * the opening and closes the page. Open re-arms bonus_, reads the amount, starts the staggered
 * entrances and renews the stamp. Both ways of claiming then pay from the stored CoinsCount.
 */
#include "game/rewards/DailyGiftPage.h"

#include <string>

#include "game/ads/AdManagerSettings.h"
#include "engine/ui/Button.h"
#include "game/common/UiKit.h"
#include "game/rewards/AdManagerCalls.h"
#include "game/rewards/CoinBurst.h"
#include "game/rewards/CoinOfferLayout.h"
#include "game/rewards/DateController.h"
#include "game/rewards/PopupMotion.h"

namespace game {

DailyGiftPage& DailyGiftPage::build(engine::SceneObject& screen) {
  auto& page = ui::page<DailyGiftPage>(screen);
  const CoinOfferParts parts = buildCoinOffer(
      page.object(), {.title = "DAILY GIFT",
                      .text = "Here is today's gift. Watch a video to double it!",
                      .claimDouble = STUNT_OPERATION(&page, DailyGiftPage, ClaimVideoBtnClick),
                      .claim = STUNT_OPERATION(&page, DailyGiftPage, ClaimBtnClick),
                      .close = STUNT_OPERATION(&page, DailyGiftPage, Close)});
  page.PopUp = &parts.popUp;
  page.ClaimDouble = &parts.claimDouble.object();
  page.Claim = &parts.claim.object();
  // Dereferenced without a test because the layout above passes a close operation; without it
  // buildCoinOffer would return null here.
  page.CloseBtn = &parts.close->object();
  page.RewardValueTxt = &parts.amount;
  page.CoinEffect = &parts.effect.object();
  return page;
}

void DailyGiftPage::Open() {
  bonus_.open(CoinEffect.get());
  if (PopUp) popup::slideIn(*PopUp, {.x = kPopUpFromX});
  // Read once per opening, so the label and both claims work from the same number even if the
  // settings change meanwhile.
  CoinsCount = rewardSettings().DailyBonus;
  if (RewardValueTxt) RewardValueTxt->setText(std::to_string(CoinsCount));
  if (ClaimDouble) popup::growIn(*ClaimDouble, kClaimDoubleDelay);
  if (Claim) popup::growIn(*Claim, kClaimDelay);
  if (CloseBtn) popup::growIn(*CloseBtn, kCloseBtnDelay);
  // Renewed when the gift is offered, not when it is claimed.
  if (DateController* clock = DateController::Instance.get()) clock->SetDailyGiftLastTime();
}

void DailyGiftPage::ClaimBtnClick() { bonus_.claim(CoinsCount, 1, CoinEffect.get()); }

void DailyGiftPage::ClaimVideoBtnClick() {
  // A video that earns no reward falls back to the plain claim instead of leaving the gift unpaid:
  // a gift of 100 pays 200 with the reward and 100 without.
  bonus_.claimByVideo([this](bool rewarded) {
    if (rewarded) bonus_.claim(CoinsCount, 2, CoinEffect.get());
    else ClaimBtnClick();
  });
}

void DailyGiftPage::Close() { bonus_.close(); }

}  // namespace game
