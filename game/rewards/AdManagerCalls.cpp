/*
 * Looks the ad manager up afresh on each call, so callers need no check of their own.
 */
#include "game/rewards/AdManagerCalls.h"

#include <utility>

#include "game/ads/AdManager.h"

namespace game {

const AdManagerSettings& rewardSettings() {
  static const AdManagerSettings defaults;
  // The result refers to the live manager, so read it at once and do not keep it.
  if (const AdManager* manager = AdManager::instance.get()) return *manager;
  return defaults;
}

void showToast(std::string_view text) {
  if (AdManager* manager = AdManager::instance.get()) manager->ShowToast(text);
}

// Without a manager `then` is dropped uncalled; it does not hear false.
void watchVideoThen(const engine::Tracked& owner, std::function<void(bool rewarded)> then) {
  if (AdManager* manager = AdManager::instance.get()) manager->ShowRewardVideoWithCallback({owner, std::move(then)});
}

}  // namespace game
