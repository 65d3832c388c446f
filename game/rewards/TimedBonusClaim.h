#pragma once

#include <functional>

#include "game/rewards/CoinClaim.h"

namespace engine {
class SceneObject;
}

namespace game {

class PageBase;

// What the two timed bonuses (the daily gift, the offline earnings) do alike with their
// offer: a claim pays once per opening (CoinClaim), shows the coin burst and closes the
// popup kCloseAfterClaim later; a claim by video asks for the video first, unless the
// opening has paid already (a video would earn nothing); closing lets the ad manager know
// the coins are done with and hides the popup.
class TimedBonusClaim {
 public:
  static constexpr float kCloseAfterClaim = 1.5f;

  explicit TimedBonusClaim(PageBase& page) : page_(page) {}

  // The popup comes on screen with a new offer: the burst hidden, nothing paid yet.
  void open(engine::SceneObject* burst);
  void claim(int coins, int times, engine::SceneObject* burst);
  // `then` hears the video's answer.
  void claimByVideo(std::function<void(bool rewarded)> then);
  void close();

 private:
  PageBase& page_;
  CoinClaim paid_;
};

}  // namespace game
