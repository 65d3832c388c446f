/*
 * Binds a function to its owner's life token and runs it only while that owner lives.
 */
#include "game/ads/RewardVideoCallback.h"

namespace game {

RewardVideoCallback::RewardVideoCallback(const engine::Tracked& owner, Function fn)
    : owner_(owner.lifeToken()), fn_(std::move(fn)) {}

bool RewardVideoCallback::operator()(bool rewarded) const {
  if (!fn_ || owner_.expired()) return false;
  fn_(rewarded);
  return true;
}

}  // namespace game
