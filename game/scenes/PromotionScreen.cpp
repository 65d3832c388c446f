#include "game/scenes/PromotionScreen.h"

#include "engine/scene/SceneObject.h"
#include "game/ads/AdManager.h"
#include "game/ads/ExitPopUp.h"
#include "game/ads/MenuAdPage.h"
#include "game/ads/NativeShareHandler.h"
#include "game/ads/OtherGameController.h"
#include "game/ads/RateBtnHandler.h"
#include "game/ads/RatePage.h"
#include "game/ads/SharePage.h"
#include "game/ads/SocialBtnsController.h"
#include "game/common/UiKit.h"
#include "game/services/FacebookController.h"

namespace game {
namespace {

// Over the pages and the launch loading screen, under the ad-break popup and the ads.
constexpr int kPromotionSortOrder = 150;
// What each follow button pays.
constexpr int kFollowCoins = 500;

}  // namespace

void buildPromotionScreen(engine::SceneObject& keptRoot) {
  engine::SceneObject& screen = ui::screen("PromotionScreen", kPromotionSortOrder, &keptRoot);
  MenuAdPage::build(screen);
  RatePage::build(screen);
  SharePage::build(screen);
  // Last: over the other popups, which the back key may find open.
  ExitPopUp::build(screen);
  engine::SceneObject::create("NativeShareHandler", &keptRoot).add<NativeShareHandler>();
}

void buildMenuPromotion(engine::SceneObject& menuPage) {
  // The more-games tile on the right, a landscape picture.
  OtherGameController::build(menuPage, {.anchorMin = {1.f, 0.5f}, .anchorMax = {1.f, 0.5f}, .pivot = {1.f, 0.5f},
                                        .position = {-look::kMargin - 8.f, 40.f}, .size = {256.f, 144.f}});
  // The follow button along the bottom left, under the main buttons.
  SocialBtnsController::build(menuPage, {.anchorMin = {0.f, 0.f}, .anchorMax = {0.f, 0.f}, .pivot = {0.f, 0.f},
                                         .position = {look::kMargin + 8.f, look::kMargin}, .size = {440.f, 76.f}},
                              kFollowCoins);
  // Rate, share and log in along the bottom right.
  const auto bottomRight = [](float fromRight) {
    return ui::Placement{.anchorMin = {1.f, 0.f}, .anchorMax = {1.f, 0.f}, .pivot = {1.f, 0.f},
                         .position = {-look::kMargin - fromRight, look::kMargin}, .size = {190.f, 0.f}};
  };
  FacebookController::build(menuPage, bottomRight(0.f));
  // The ad manager lives in the launch scene: the button asks it when pressed.
  engine::Operation share{"AdManager.FacebookShare", [](const engine::OperationArg&) {
                            if (AdManager* manager = AdManager::instance.get()) manager->FacebookShare(0);
                          }};
  ui::secondaryButton(menuPage, "ShareBtn", "SHARE", bottomRight(206.f), std::move(share));
  RateBtnHandler::build(menuPage, bottomRight(412.f));
}

}  // namespace game
