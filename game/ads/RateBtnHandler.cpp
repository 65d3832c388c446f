/*
 * Ties a rate button's interactable state to whether the game has been rated. The stored flag is
 * read at the first run, and after that the rating popup's signal switches the button off while it
 * is shown.
 */
#include "game/ads/RateBtnHandler.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/ads/AdManager.h"
#include "game/ads/RatePage.h"
#include "game/common/PersistedKeys.h"
#include "game/common/UiKit.h"

namespace game {

RateBtnHandler& RateBtnHandler::build(engine::SceneObject& parent, const engine::RectLayout::Placement& place) {
  // The handler sits on the button it answers, so the button is made first and bound to the
  // handler that follows.
  auto handler = std::make_shared<engine::Ref<RateBtnHandler>>();
  // The click holds a shared slot that is still empty here and is filled once the handler exists.
  // It looks the handler up at each click and does nothing if there is none.
  engine::Operation rateClicked{"RateBtnHandler.RateClicked", [handler](const engine::OperationArg&) {
                                  if (RateBtnHandler* h = handler->get()) h->RateClicked();
                                }};
  engine::Button& b = ui::primaryButton(parent, "RateBtn", "RATE", place, std::move(rateClicked), {}, Icon::Star);
  *handler = &b.object().add<RateBtnHandler>();
  return *handler->get();
}

engine::Button* RateBtnHandler::button() const { return object().get<engine::Button>(); }

void RateBtnHandler::RateClicked() {
  if (AdManager* manager = AdManager::instance.get()) manager->ShowRatePopUp();
}

void RateBtnHandler::onFirstRun() {
  if (engine::Button* b = button()) b->setInteractable(readStored(keys::IsRated) != kTrue);
}

void RateBtnHandler::onShown() {
  // The subscription lasts for one showing: onHidden drops it and the next showing makes a new
  // one.
  rated_ = RatePage::RateSuccessCallBack.subscribe([this] {
    if (engine::Button* b = button()) b->setInteractable(false);
  });
}

void RateBtnHandler::onHidden() { rated_.reset(); }

}  // namespace game
