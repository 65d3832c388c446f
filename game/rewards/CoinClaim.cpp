/*
 * Turns a claim into cash and a toast behind a flag that `open` clears and the first `pay` sets.
 */
#include "game/rewards/CoinClaim.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "game/ads/AdManagerSettings.h"
#include "game/menus/Menupage.h"
#include "game/rewards/AdManagerCalls.h"

namespace game {

int CoinClaim::amount(int coins, int times) {
  // Worked out in 64 bits so the product cannot overflow before the clamp. The bonus is added
  // once, not multiplied: 100 coins, `times` 2 and a bonus of 50 give 250.
  const long long n = static_cast<long long>(rewardSettings().RewardToWatchAnotherVideo) +
                      static_cast<long long>(times) * static_cast<long long>(coins);
  return int(std::clamp<long long>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string CoinClaim::toastText(int coins) { return std::to_string(coins) + " coins added successfully"; }

bool CoinClaim::alreadyPaid(std::string_view popup) const {
  if (paid_) engine::Log::warning(std::string(popup) + ": this opening has paid already; nothing more is added");
  return paid_;
}

bool CoinClaim::pay(int coins, int times, std::string_view popup) {
  if (alreadyPaid(popup)) return false;
  // Set before the cash and the toast, so a claim made again from within either call pays nothing.
  paid_ = true;
  const int n = amount(coins, times);
  Menupage::Addcash(n);
  showToast(toastText(n));
  return true;
}

}  // namespace game
