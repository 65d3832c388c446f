/*
 * Shows a rocking present, plays a rewarded video on request and passes one randomly picked amount
 * to CoinsAddedPopUp, where the player claims it; no coins are paid here. Open first makes sure
 * there is an amount to give, then clears boxOpened_ and starts the motion. A rewarded video sets
 * the flag, closes this page and opens the next popup. Declining just hides the page.
 */
#include "game/rewards/GiftBoxPopUp.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RoundedBox.h"
#include "game/ads/AdManager.h"
#include "game/common/UiKit.h"
#include "game/rewards/AdManagerCalls.h"
#include "game/rewards/CoinsAddedPopUp.h"
#include "game/rewards/PopupMotion.h"
#include "packages/tween/Tweens.h"

namespace game {
namespace {

// A wrapped present from shapes: the box, its lid, a gold ribbon each way and a bow.
engine::SceneObject& present(engine::SceneObject& parent, const ui::Placement& p) {
  // The pieces are all children of this one object, so turning it rocks the whole present.
  engine::SceneObject& box = ui::box(parent, "GiftBox", p);
  const glm::vec4 paper = look::kRed;
  const glm::vec4 lid = look::rgb(0xC62828);
  const auto part = [&box](const char* name, ui::Placement at, glm::vec4 colour, float radius = 8.f) {
    // The pieces are decoration: as raycast targets they could catch presses.
    ui::shape(box, name, at, colour, radius).raycastTarget = false;
  };
  part("Bow", {.position = {-26.f, 62.f}, .size = {56.f, 40.f}}, look::kGold, 20.f);
  part("Bow", {.position = {26.f, 62.f}, .size = {56.f, 40.f}}, look::kGold, 20.f);
  part("Box", {.position = {0.f, -18.f}, .size = {150.f, 110.f}}, paper);
  part("Lid", {.position = {0.f, 44.f}, .size = {172.f, 38.f}}, lid);
  // Each ribbon strip repeats the y and height of the piece it crosses (-18 and 110 for the box,
  // 44 and 38 for the lid), so a change to either piece has to be repeated here.
  part("Ribbon", {.position = {0.f, -18.f}, .size = {30.f, 110.f}}, look::kGold, 4.f);
  part("Ribbon", {.position = {0.f, 44.f}, .size = {30.f, 38.f}}, look::kGoldDark, 4.f);
  part("Knot", {.position = {0.f, 64.f}, .size = {30.f, 30.f}}, look::kGoldDark, 15.f);
  return box;
}

}  // namespace

GiftBoxPopUp& GiftBoxPopUp::build(engine::SceneObject& screen) {
  auto& page = ui::page<GiftBoxPopUp>(screen);
  ui::dimmer(page.object());
  engine::SceneObject& panel = ui::panel(page.object(), {.size = {600.f, 500.f}}, "PopUp");
  page.PopUp = &panel;
  ui::title(panel, "GIFT BOX");
  page.box_ = &present(panel, {.position = {0.f, 70.f}, .size = {180.f, 160.f}});
  ui::text(panel, "Desc", "Watch a video to open the box and win coins!",
           {.position = {0.f, -52.f}, .size = {500.f, 60.f}}, look::kBodySize, engine::TextAlignment::MiddleCenter);
  page.ContinueBtn = &ui::primaryButton(panel, "ContinueBtn", "OPEN", {.position = {0.f, -130.f}, .size = {320.f, 0.f}},
                                        STUNT_OPERATION(&page, GiftBoxPopUp, ContinueBtnClick), {}, Icon::Play)
                          .object();
  page.NoThanksBtn = &ui::secondaryButton(panel, "NoThanksBtn", "NO THANKS",
                                          {.position = {0.f, -206.f}, .size = {240.f, 56.f}},
                                          STUNT_OPERATION(&page, GiftBoxPopUp, NoThanksBtnClick))
                          .object();
  return page;
}

const std::vector<int>& GiftBoxPopUp::giftCoins() {
  // Stands in when there is no manager or no configuration, so callers get a valid reference and
  // need only test for empty. Otherwise the reference is to the configuration's own list, whose
  // contents may differ at the next call.
  static const std::vector<int> none;
  const AdManager* manager = AdManager::instance.get();
  return manager && manager->M_Ad_Configs ? manager->M_Ad_Configs->GiftBoxCoinsList : none;
}

void GiftBoxPopUp::Open() {
  // Tested before any state changes, so a refused opening leaves the page as it was.
  if (giftCoins().empty()) {
    engine::Log::warning("GiftBoxPopUp: the ad configuration lists no gift amounts; no gift box is offered");
    return;
  }
  boxOpened_ = false;
  show();
  if (PopUp) popup::slideIn(*PopUp, {.y = kPopUpFromY});
  if (NoThanksBtn) popup::growIn(*NoThanksBtn, kNoThanksDelay);
  // The box rocks gently from side to side while it waits to be opened.
  if (engine::SceneObject* box = box_.get()) {
    tween::stop(*box);
    // Starts at one end of the swing, so the ping-pong runs from -6 to 6 degrees and back. The
    // stop before it ends an earlier rocking, which would otherwise turn the same box.
    box->transform().setLocalEulerAngles({0.f, 0.f, -kRockDegrees});
    tween::rotateTo(*box, {.z = kRockDegrees}, kRockSeconds,
                    {.ease = tween::Ease::EaseInOutSine, .loop = tween::LoopType::PingPong, .space = engine::Space::Local});
  }
}

void GiftBoxPopUp::onPageHidden() {
  // Stopped here and not in a button handler, so the rocking ends with the page whether it was
  // declined or opened; the next Open starts it again.
  if (engine::SceneObject* box = box_.get()) tween::stop(*box);
}

void GiftBoxPopUp::ContinueBtnClick() {
  if (boxOpened_) return;
  watchVideoThen(*this, [this](bool rewarded) {
    // Two presses can both pass the check above before an answer arrives; the second answer then
    // stops here, and one opening gives one gift.
    if (!rewarded || boxOpened_) return;
    boxOpened_ = true;
    Close();
    const std::vector<int>& coins = giftCoins();
    if (coins.empty()) return;  // emptied by the feed meanwhile: nothing to give
    // The upper end has to be exclusive: with three amounts the index must be 0, 1 or 2. An amount
    // listed twice is reached by two indices.
    const int entry = coins[std::size_t(engine::random().range(0, int(coins.size())))];
    if (CoinsAddedPopUp* popup = CoinsAddedPopUp::instance.get()) popup->Open(entry, RewardDescType::Gift);
  });
}

void GiftBoxPopUp::NoThanksBtnClick() { Close(); }

void GiftBoxPopUp::Close() { hide(); }

}  // namespace game
