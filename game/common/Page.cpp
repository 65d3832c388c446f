/*
 * Turns the component's created, shown and hidden hooks into event log entries followed by the
 * page's own steps, and passes reports to the ad manager.
 */
#include "game/common/Page.h"

#include "engine/core/EventLog.h"
#include "engine/core/EventNames.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/AdManager.h"

namespace game {

void PageBase::show() { object().show(); }
void PageBase::hide() { object().hide(); }

void PageBase::onCreated() {
  // Comes before onPageCreated, so a hidden page's own step runs with its object hidden already.
  if (starts_ == Starts::Hidden) object().hide();
  onPageCreated();
}

void PageBase::onShown() {
  // Written before the page's own step, so events that step emits follow the page's entry in the
  // log.
  engine::emitEvent(engine::ev::PageShown, {{"page", pageName()}});
  onPageShown();
}

void PageBase::onHidden() {
  engine::emitEvent(engine::ev::PageHidden, {{"page", pageName()}});
  onPageHidden();
}

void PageBase::report(PageType page, int level, int score) { reportPage(page, level, score); }
void PageBase::report(Actiontype action, int level, int score) { reportAction(action, level, score); }

void reportPage(PageType page, int level, int score) {
  if (AdManager* manager = AdManager::instance.get()) manager->RunActions(page, level, score);
}

void reportAction(Actiontype action, int level, int score) {
  if (AdManager* manager = AdManager::instance.get()) manager->RunActions(action, level, score);
}

}  // namespace game
