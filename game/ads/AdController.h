#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The ad network adapter, the only part of the game that talks to the ad network; one lives
// beside the ad manager on the launch scene. So far it is what the ad manager asks of it:
// the adapter itself (the network's events, the analytics) comes with the ad network, and
// tests stand in for it by deriving from this. It keeps the state below up to date. Every
// operation may throw; the ad manager catches and logs what it throws.
class AdController : public engine::Component {
 public:
  // The live adapter (set by the scene when it is created); the ad manager tests it.
  static inline engine::Ref<AdController> Instance;

  // The ad networks the adapter can serve.
  enum class AdType : int { Admob };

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
