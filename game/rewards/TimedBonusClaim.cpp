/*
 * Carries the claim sequence for a page it holds by reference: open re-arms the payment, claim
 * pays and schedules the close, and close switches the particles camera off and hides the page.
 */
#include "game/rewards/TimedBonusClaim.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/ads/AdManager.h"
#include "game/common/Page.h"
#include "game/rewards/AdManagerCalls.h"

namespace game {

void TimedBonusClaim::open(engine::SceneObject* burst) {
  page_.show();
  if (burst) burst->hide();
  // A Close still pending from the last claim would hide the reopened page.
  page_.cancelCalls("Close");
  paid_.open();
}

void TimedBonusClaim::claim(int coins, int times, engine::SceneObject* burst) {
  // A refused payment returns before the burst and the delayed Close.
  if (!paid_.pay(coins, times, page_.pageName())) return;
  if (AdManager* manager = AdManager::instance.get()) manager->EnableParticlesCamera();
  if (burst) burst->show();
  page_.callLater("Close", kCloseAfterClaim, [this] { close(); });
}

void TimedBonusClaim::claimByVideo(std::function<void(bool rewarded)> then) {
  if (paid_.alreadyPaid(page_.pageName())) return;
  watchVideoThen(page_, std::move(then));
}

void TimedBonusClaim::close() {
  if (AdManager* manager = AdManager::instance.get()) manager->DisableParticlesCamera();
  // Closing by hand during the delay must also drop the scheduled call.
  page_.cancelCalls("Close");
  page_.hide();
}

}  // namespace game
