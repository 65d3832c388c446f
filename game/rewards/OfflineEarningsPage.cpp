/*
 * Turns hours away into coins and offers them for one claim. The caller measures the hours and
 * passes them to Open, which has to happen in that order, because Open renews the stamp the time
 * is measured from. Both claim buttons pay the stored offlineEarningcount through bonus_, which
 * keeps the paid state of the opening and closes the page.
 */
#include "game/rewards/OfflineEarningsPage.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

OfflineEarningsPage& OfflineEarningsPage::build(engine::SceneObject& screen) {
  auto& page = ui::page<OfflineEarningsPage>(screen);
  const CoinOfferParts parts = buildCoinOffer(
      page.object(), {.title = "OFFLINE EARNINGS",
                      .text = "Your stunt park kept earning while you were away.",
                      .claimDouble = STUNT_OPERATION(&page, OfflineEarningsPage, Claim_DoubleClick),
                      .claim = STUNT_OPERATION(&page, OfflineEarningsPage, ClaimBtnClick),
                      .close = STUNT_OPERATION(&page, OfflineEarningsPage, Close)});
  page.PopUp = &parts.popUp;
  page.ClaimDouble = &parts.claimDouble.object();
  page.Claim = &parts.claim.object();
  // Dereferenced without a test because the layout above passes a close operation.
  page.CloseBtn = &parts.close->object();
  page.CoinsTxt = &parts.amount;
  page.CoinsBlastEffect = &parts.effect.object();
  return page;
}

int OfflineEarningsPage::earningsFor(double Hours) {
  // Truncated toward zero; a clock set back (negative hours) or no number at all earns
  // nothing, and the cap comes before the multiplying, so no number of hours overflows.
  const double whole = std::isfinite(Hours) ? std::trunc(Hours) : 0.0;
  // Clamped while still a double, so the cast to int is in range. At a rate of 100, 2.9 hours
  // become 2 and earn 200, 30 hours become 5 and earn 500, and -3 hours become 0. An infinite
  // value was already turned into 0 above, so it does not reach the cap.
  const int hours = int(std::clamp(whole, 0.0, double(kMostHours)));
  // Widened before multiplying, since a large hourly rate times 5 can exceed an int; the next line
  // brings the product back into range.
  const long long coins = static_cast<long long>(rewardSettings().OfflineBonus_Hour) * hours;
  return int(std::clamp<long long>(coins, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void OfflineEarningsPage::Open(double Hours) {
  bonus_.open(CoinsBlastEffect.get());
  // Kept for the whole opening, so the label and both claims use the same number.
  offlineEarningcount = earningsFor(Hours);
  if (CoinsTxt) CoinsTxt->setText(std::to_string(offlineEarningcount));
  if (PopUp) popup::slideIn(*PopUp, {.x = kPopUpFromX});
  if (ClaimDouble) popup::growIn(*ClaimDouble, kClaimDoubleDelay);
  if (Claim) popup::growIn(*Claim, kClaimDelay);
  if (CloseBtn) popup::growIn(*CloseBtn, kCloseBtnDelay);
  // Renewed when the earnings are offered, whether or not they are claimed.
  if (DateController* clock = DateController::Instance.get()) clock->SetOfflineEarningLastTime();
}

void OfflineEarningsPage::ClaimBtnClick() { bonus_.claim(offlineEarningcount, 1, CoinsBlastEffect.get()); }

void OfflineEarningsPage::Claim_DoubleClick() {
  // Without a reward the plain claim runs instead: earnings of 300 pay 600 after a rewarded video
  // and 300 otherwise.
  bonus_.claimByVideo([this](bool rewarded) {
    if (rewarded) bonus_.claim(offlineEarningcount, 2, CoinsBlastEffect.get());
    else ClaimBtnClick();
  });
}

void OfflineEarningsPage::Close() { bonus_.close(); }

}  // namespace game
