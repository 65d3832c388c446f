#pragma once

#include <vector>

namespace game {

// What the ad manager asks of the ad network adapter, the only part of the game that talks
// to the ad network. The adapter derives from this, keeps the state below up to date and
// fills `AdPeers::adController` with its live instance. Every operation may throw; the ad
// manager catches and logs what it throws.
class AdNetworkAdapter {
 public:
  // The ad networks the adapter can serve.
  enum class AdType : int { Admob };

  virtual ~AdNetworkAdapter() = default;

  // Requests do nothing while one of their kind is already in flight or loaded.
  virtual void RequestAdmobInterstitial() = 0;
  // Shows the loaded interstitial; false when none was loaded (nothing shows then).
  virtual bool ShowAdmobInterstitial() = 0;
  virtual void RequestAdmobRewardedAd() = 0;
  // Shows the loaded rewarded video; false when none was ready (the adapter then shows the
  // toast "Reward ad not available now").
  virtual bool ShowAdmobRewardedAd() = 0;
  virtual void RequestAdmobBanner() = 0;
  // Does nothing while the banner is already showing.
  virtual void ShowAdmobBannerAd() = 0;
  virtual void HideAdmobBannerAd() = 0;

  // Banner state, kept by the adapter.
  bool IsAdmobBannerAdLoaded = false;
  bool IsShowingAdmobBannerAd = false;

  // Rotation bookkeeping that the ad manager rebuilds from the rotation lists (one Admob per
  // entry equal to 1, and the counts of those entries); no rule of the adapter reads it.
  std::vector<AdType> Interstital_Pref_Order{AdType::Admob};
  std::vector<AdType> Rewarded_Pref_Order{AdType::Admob};
  std::vector<AdType> Banner_Pref_Order{AdType::Admob};
  int possibleInterstitialRequestTypeCount = 2;
  int possibleRewardedRequestTypeCount = 1;
  int possibleBannerRequestTypeCount = 1;
  // Set to 0 by the ad manager before it asks for a request; the adapter counts the
  // requests it really issues.
  int RequestInterstitialLoopCheckCount = 0;
  int RequestRewardedLoopCheckCount = 0;
  int RequestBannerLoopCheckCount = 0;
};

}  // namespace game
