#pragma once

#include <string>

#include "packages/adnetwork/FullScreenAd.h"

namespace adnetwork {

// A full-screen ad shown between two moments of the game; the player closes it.
class InterstitialAd : public FullScreenAd {
 public:
  explicit InterstitialAd(std::string adUnitId) : FullScreenAd(AdKind::Interstitial, std::move(adUnitId)) {}

  AdEvent<>& OnAdLoaded = state_->loaded;
  AdEvent<const AdError&>& OnAdFailedToLoad = state_->failedToLoad;
  AdEvent<>& OnAdOpening = state_->opening;
  AdEvent<>& OnAdClosed = state_->closed;
};

}  // namespace adnetwork
