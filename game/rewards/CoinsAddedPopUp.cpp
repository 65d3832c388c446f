/*
 * Runs one coin announcement from opening to payout. Open stores the amount and re-arms claim_,
 * and both buttons pay through that same claim_, so whichever pays first uses up the opening. The
 * plain claim closes the popup directly, the doubled one through a delayed call named "Close",
 * which Open and Close both cancel.
 */
#include "game/rewards/CoinsAddedPopUp.h"

#include <string>

#include "engine/ui/Button.h"
#include "game/common/UiKit.h"
#include "game/rewards/AdManagerCalls.h"
#include "game/rewards/CoinOfferLayout.h"
#include "game/rewards/PopupMotion.h"

namespace game {

CoinsAddedPopUp& CoinsAddedPopUp::build(engine::SceneObject& screen) {
  auto& page = ui::page<CoinsAddedPopUp>(screen);
  const CoinOfferParts parts =
      buildCoinOffer(page.object(), {.title = "COINS FOR YOU",
                                     .text = "Enjoy your coins!",
                                     .claimDouble = STUNT_OPERATION(&page, CoinsAddedPopUp, Claim2XBtnClick),
                                     .claim = STUNT_OPERATION(&page, CoinsAddedPopUp, ClaimBtnClick)});
  page.PopUp = &parts.popUp;
  page.Claim2XBtn = &parts.claimDouble.object();
  page.ClaimBtn = &parts.claim.object();
  page.Desc = &parts.text;
  page.RewardDesc = &parts.amount;
  return page;
}

const char* CoinsAddedPopUp::thankYouText(RewardDescType rewardType) {
  switch (rewardType) {
    case RewardDescType::WatchVideo: return "Thank you for Watching!";
    case RewardDescType::Sharing: return "Thank you for Sharing!";
    case RewardDescType::Rating: return "Thank you for Rating!";
    case RewardDescType::Notification: return "";
    case RewardDescType::Gift: return "Claim your gift.";
    case RewardDescType::Other: return "";
    case RewardDescType::WelcomeGift: break;
  }
  return nullptr;
}

void CoinsAddedPopUp::Open(int Coins, RewardDescType rewardType) {
  gotCoins = Coins;
  claim_.open();
  // A doubled claim may have left its delayed Close pending; it would hide this new opening in the
  // middle of its entrance.
  cancelCalls("Close");
  show();
  // A null text skips the label, which then keeps the words of the build or of an earlier opening.
  if (const char* text = thankYouText(rewardType); text && Desc) Desc->setText(text);
  if (RewardDesc) RewardDesc->setText(std::to_string(Coins));
  if (PopUp) popup::slideIn(*PopUp, {.y = kPopUpFromY}, {0.f, kPopUpY, 0.f});
  if (Claim2XBtn) popup::growIn(*Claim2XBtn, kClaim2XDelay);
  if (ClaimBtn) popup::growIn(*ClaimBtn, kClaimDelay);
}

void CoinsAddedPopUp::ClaimBtnClick() {
  if (claim_.pay(gotCoins, 1, pageName())) Close();
}

void CoinsAddedPopUp::Claim2XBtnClick() {
  // Asked before the video, so a paid opening does not start another one.
  if (claim_.alreadyPaid(pageName())) return;
  watchVideoThen(*this, [this](bool rewarded) {
    // pay is tested again because the opening may have been paid while the answer was awaited.
    // With 50 coins this pays 100; without a reward nothing is paid and the popup stays open for
    // the plain claim.
    if (rewarded && claim_.pay(gotCoins, 2, pageName())) callLater("Close", kCloseAfterDoubleClaim, [this] { Close(); });
  });
}

void CoinsAddedPopUp::Close() {
  cancelCalls("Close");
  hide();
}

}  // namespace game
