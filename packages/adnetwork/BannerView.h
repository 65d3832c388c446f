#pragma once

#include <memory>
#include <string>

#include "packages/adnetwork/AdState.h"

namespace adnetwork {

// A banner along an edge of the screen. It loads once, stays hidden until shown, and is
// then shown and hidden as often as the game likes. Pressing it opens the advertiser's
// page (OnAdOpening) and coming back raises OnAdClosed. Its events come on the network's
// thread (AdEvent).
class BannerView {
  // First: the events below refer into it.
  std::shared_ptr<AdState> state_;

 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  AdEvent<>& OnAdLoaded = state_->loaded;
  AdEvent<const AdError&>& OnAdFailedToLoad = state_->failedToLoad;
  AdEvent<>& OnAdOpening = state_->opening;
  AdEvent<>& OnAdClosed = state_->closed;

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  // Shows or hides a loaded banner (nothing before it has loaded).
  void Show();
  void Hide();
  // Takes it off the screen and drops every handler.
  void Destroy();

  const std::string& adUnitId() const { return state_->unitId; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }

 private:
  AdSize size_;
  AdPosition position_;
};

}  // namespace adnetwork
