/*
 * Offers a fixed coin gift in a popup and pays it once per opening. Open resets the paid flag and
 * the button and slides the panel in; a press on the button pays the cash, shows a toast and
 * closes. Close hides the page and then hands over to the ad manager, if there is one.
 */
#include "game/rewards/WelcomeGiftPage.h"

#include <string>

#include "game/ads/AdManager.h"
#include "game/ads/CallbacksController.h"
#include "game/common/UiKit.h"
#include "game/menus/Menupage.h"
#include "game/rewards/AdManagerCalls.h"
#include "game/rewards/CoinClaim.h"
#include "game/rewards/CoinOfferLayout.h"
#include "game/rewards/PopupMotion.h"

namespace game {

WelcomeGiftPage& WelcomeGiftPage::build(engine::SceneObject& screen) {
  auto& page = ui::page<WelcomeGiftPage>(screen);
  ui::dimmer(page.object());
  engine::SceneObject& panel = ui::panel(page.object(), {.size = {600.f, 420.f}}, "PopUp");
  page.PopUp = &panel;
  ui::title(panel, "WELCOME, RIDER!");
  ui::text(panel, "Desc", "A gift to start your stunt career:", {.position = {0.f, 92.f}, .size = {500.f, 50.f}},
           look::kBodySize, engine::TextAlignment::MiddleCenter);
  page.RewardTxt = &coinAmount(panel, 6.f);
  page.ClaimBtn = &ui::primaryButton(panel, "ClaimBtn", "CLAIM", {.position = {0.f, -120.f}, .size = {300.f, 0.f}},
                                     STUNT_OPERATION(&page, WelcomeGiftPage, claimBtnClick), {}, Icon::Check);
  return page;
}

// Undoes what the last claim left behind, the paid flag and the disabled button, and reads the
// amount afresh from the settings.
void WelcomeGiftPage::Open() {
  paid_ = false;
  show();
  if (ClaimBtn) ClaimBtn->setInteractable(true);
  if (RewardTxt) RewardTxt->setText(std::to_string(rewardSettings().WelcomeGiftReward));
  if (PopUp) popup::slideIn(*PopUp, {.y = kPopUpFromY});
}

void WelcomeGiftPage::claimBtnClick() {
  if (paid_) return;
  // Set before any coins move, so a second press during the payout finds the flag and returns.
  paid_ = true;
  const int coins = rewardSettings().WelcomeGiftReward;
  CallbacksController::AddCoins(coins, RewardDescType::WelcomeGift, RewardType::WelcomeGift);
  // The hook pays nothing in this game: the gift goes into the cash here.
  Menupage::Addcash(coins);
  showToast(CoinClaim::toastText(coins));
  if (ClaimBtn) ClaimBtn->setInteractable(false);
  Close();
}

// Closing by itself pays nothing; the claim has already paid when it calls this.
void WelcomeGiftPage::Close() {
  hide();
  if (AdManager* manager = AdManager::instance.get()) manager->LoadFirstScene();
}

}  // namespace game
