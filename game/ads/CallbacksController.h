#pragma once

#include "game/ads/AdEnums.h"

namespace game {

// The ad framework's reward hook. This game pays its coins through its own pages (the
// daily gift, offline earnings and reward popups), so the hook only notes the call in the
// game's log.
class CallbacksController {
 public:
  static void AddCoins(int coins, RewardDescType TypeofDesc, RewardType type);
};

}  // namespace game
