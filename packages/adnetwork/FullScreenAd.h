#pragma once

#include <memory>
#include <string>

#include "packages/adnetwork/AdState.h"

namespace adnetwork {

// What interstitials and rewarded videos share: an ad object for one ad unit that loads
// once and shows once. Its events come on the network's thread (AdEvent).
class FullScreenAd {
 public:
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  // Asks the network for an ad; OnAdLoaded or OnAdFailedToLoad follows.
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return state_->stage == AdState::Stage::Loaded; }
  // Puts the loaded ad on screen, over the game, whose time stands still until it closes;
  // OnAdOpening follows, then OnAdClosed when the player closes it.
  void Show();
  // Takes the ad off the screen if it is there (without its events) and drops every
  // handler: nothing more is raised.
  void Destroy();

  const std::string& adUnitId() const { return state_->unitId; }

 protected:
  FullScreenAd(AdKind kind, std::string adUnitId);
  ~FullScreenAd();

  std::shared_ptr<AdState> state_;
};

}  // namespace adnetwork
