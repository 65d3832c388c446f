#pragma once

#include <string>

#include "packages/adnetwork/FullScreenAd.h"

namespace adnetwork {

// A full-screen video that pays a reward when watched to its end. The reward and the
// close are two events; which comes first is the network's affair (either order happens).
class RewardedAd : public FullScreenAd {
 public:
  explicit RewardedAd(std::string adUnitId) : FullScreenAd(AdKind::Rewarded, std::move(adUnitId)) {}

  AdEvent<>& OnAdLoaded = state_->loaded;
  AdEvent<const AdError&>& OnAdFailedToLoad = state_->failedToLoad;
  AdEvent<>& OnAdOpening = state_->opening;
  AdEvent<const AdError&>& OnAdFailedToShow = state_->failedToShow;
  AdEvent<const Reward&>& OnUserEarnedReward = state_->earnedReward;
  AdEvent<>& OnAdClosed = state_->closed;
};

}  // namespace adnetwork
