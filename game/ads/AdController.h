#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ads/AdControllerSettings.h"

namespace adnetwork {
class BannerView;
class InterstitialAd;
class RewardedAd;
struct AdError;
struct Reward;
}  // namespace adnetwork

namespace game {

// The ad network adapter, the only part of the game that talks to the ad network. It lives
// beside the ad manager on the launch scene and keeps one ad object per kind, in a small
// state machine each: requested, loaded, shown, closed. It knows nothing of pages: the ad
// manager decides when to request and show; the adapter reports back through the banner
// check (a banner has loaded) and the pending rewarded-video callback, which it resolves
// once the reward and the close of a video have both arrived, in either order.
//
// The network raises its events on its own thread; each is handed to the main thread
// before the adapter acts on it (and dropped if the adapter is gone by then). Every step
// is also an analytics event ("Admob_INT_Request", ...), logged
// through the analytics controller. Its operations are virtual so that the ad manager's
// tests can stand in for it.
class AdController : public engine::Component, public AdControllerSettings {
 public:
  // The live adapter (set by the scene when it is created); the ad manager tests it.
  static inline engine::Ref<AdController> Instance;

  // The ad networks the adapter can serve.
  enum class AdType : int { Admob };

  AdController();
  ~AdController() override;

  // The current ad object of each kind, or none.
  std::unique_ptr<adnetwork::InterstitialAd> AdmobInterstitialAd;
  std::unique_ptr<adnetwork::RewardedAd> AdmobRewardedAd;
  std::unique_ptr<adnetwork::BannerView> AdmobBannerView;

  bool IsInterstitialAdRequested = false;  // a request is in flight, or a loaded one waits to be shown
  bool IsRewardAdRequested = false;        // the same for the rewarded video
  bool IsBannerAdRequested = false;        // a banner request has been issued and has not failed
  bool IsAdmobBannerAdLoaded = false;
  bool IsShowingAdmobBannerAd = false;
  bool IsVideoRewarded = false;  // the reward event has arrived at least once this run
  int RewardCheckCount = 0;      // events of the current video seen (reward, close); 0 at a show

  // Rotation bookkeeping that the ad manager rebuilds from the rotation lists (one Admob per
  // entry equal to 1, and the counts of those entries); no rule of the adapter reads it.
  std::vector<AdType> Interstital_Pref_Order{AdType::Admob};
  std::vector<AdType> Rewarded_Pref_Order{AdType::Admob};
  std::vector<AdType> Banner_Pref_Order{AdType::Admob};
  int possibleInterstitialRequestTypeCount = 2;
  int possibleRewardedRequestTypeCount = 1;
  int possibleBannerRequestTypeCount = 1;
  // Set to 0 by the ad manager before it asks for a request; counts the requests issued.
  int RequestInterstitialLoopCheckCount = 0;
  int RequestRewardedLoopCheckCount = 0;
  int RequestBannerLoopCheckCount = 0;
  AdType CurrentInterstitialAdType_Request = AdType::Admob;
  AdType CurrentRewardAdType_Request = AdType::Admob;
  AdType CurrentBannerAdType_Request = AdType::Admob;

  // Requests do nothing while one of their kind is in flight or loaded (only a log line).
  virtual void RequestAdmobInterstitial();
  // Shows the loaded interstitial; false when none was loaded (nothing shows then).
  virtual bool ShowAdmobInterstitial();
  virtual void RequestAdmobRewardedAd();
  // Shows the loaded rewarded video; false when none was ready, after the toast "Reward ad
  // not available now".
  virtual bool ShowAdmobRewardedAd();
  virtual void RequestAdmobBanner();
  // Does nothing while the banner is already showing, or not loaded.
  virtual void ShowAdmobBannerAd();
  virtual void HideAdmobBannerAd();
  void HideAllBannerAds();
  bool IsBannerAdAvailable() const { return IsAdmobBannerAdLoaded; }
  void DestroyAdmobBannerAd();
  // Clears the request, banner and reward flags.
  void Init();

  void onFirstRun() override;
  void onDestroyed() override;

 private:
  // A handler for an ad object's event: raised on the network's thread, it posts `handle`
  // to the main thread, which runs it if this adapter is still there.
  template <class... Args>
  auto onMainThread(void (AdController::*handle)(Args...));

  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const adnetwork::AdError& error);
  void HandleInterstitialOpening();
  void HandleInterstitialClosed();
  void HandleRewardedLoaded();
  void HandleRewardedFailedToLoad(const adnetwork::AdError& error);
  void HandleRewardedOpening();
  void HandleRewardedFailedToShow(const adnetwork::AdError& error);
  void HandleUserEarnedReward(const adnetwork::Reward& reward);
  void HandleRewardedClosed();
  void HandleBannerLoaded();
  void HandleBannerFailedToLoad(const adnetwork::AdError& error);
  void HandleBannerOpening();
  void HandleBannerClosed();

  // The second of the pair (reward, close) resolves the pending callback.
  bool countRewardEvent();
  void payReward();
  void closeAdBreakPopup();
  bool adBreakMode() const;
  void requestNextVideo();
  static void logEvent(std::string_view name);
};

}  // namespace game
