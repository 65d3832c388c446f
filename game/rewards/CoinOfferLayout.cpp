/*
 * Assembles the shared coin popup from UiKit parts and hands back references to the pieces a page
 * drives later. It only creates objects and wires the operations: the amount reads "0" until the
 * page sets it, and the entrances and the payment are the page's work too.
 */
#include "game/rewards/CoinOfferLayout.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/common/UiKit.h"
#include "game/rewards/CoinBurst.h"

namespace game {

CoinOfferParts buildCoinOffer(engine::SceneObject& page, const CoinOfferLayout& layout) {
  ui::dimmer(page);
  engine::SceneObject& panel = ui::panel(page, {.size = {640.f, 470.f}}, "PopUp");
  ui::title(panel, layout.title);
  engine::TextLabel& text = ui::text(panel, "Desc", layout.text, {.position = {0.f, 112.f}, .size = {540.f, 70.f}},
                                     look::kBodySize, engine::TextAlignment::MiddleCenter);
  engine::TextLabel& amount = coinAmount(panel, 22.f);
  engine::Button& claimDouble = ui::primaryButton(panel, "ClaimDouble", "CLAIM x2",
                                                  {.position = {0.f, -84.f}, .size = {360.f, 0.f}},
                                                  layout.claimDouble, {}, Icon::Play);
  engine::Button& claim =
      ui::secondaryButton(panel, "Claim", "CLAIM", {.position = {0.f, -172.f}, .size = {260.f, 64.f}}, layout.claim);
  // An operation that calls nothing gives a null pointer here, so a page may use `close` untested
  // only if it passed one.
  engine::Button* close = layout.close.call ? &ui::closeButton(panel, layout.close) : nullptr;
  CoinBurst& effect = CoinBurst::build(panel, 300.f);
  // Filled by position, so the order must follow the fields of CoinOfferParts. The two buttons,
  // like the two labels, share a type, and a swapped pair would still compile.
  return {panel, text, amount, claimDouble, claim, close, effect};
}

engine::TextLabel& coinAmount(engine::SceneObject& panel, float y) {
  ui::coin(panel, {.position = {-82.f, y}, .size = {88.f, 88.f}});
  engine::TextLabel& amount = ui::text(panel, "Amount", "0", {.position = {90.f, y}, .size = {240.f, 84.f}}, 60.f,
                                       engine::TextAlignment::MiddleLeft, look::kGold);
  amount.bold = true;
  amount.wrap = false;
  return amount;
}

}  // namespace game
