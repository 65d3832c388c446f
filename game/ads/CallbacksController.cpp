/*
 * Writes the coins, description and type of a reward to the log; no balance changes here.
 */
#include "game/ads/CallbacksController.h"

#include "engine/core/Log.h"

namespace game {

void CallbacksController::AddCoins(int coins, RewardDescType TypeofDesc, RewardType type) {
  engine::Log::info("AddCoins coins=" + std::to_string(coins) + " desc=" + enumName(TypeofDesc) +
                    " type=" + enumName(type));
}

}  // namespace game
