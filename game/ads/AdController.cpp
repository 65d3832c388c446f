/*
 * Drives one interstitial, one rewarded video and one banner through request, load, show and
 * close. Each request replaces the old ad object, subscribes handlers wrapped by onMainThread and
 * then starts loading; the handlers later update the same flags that the request and show methods
 * test, so those flags decide whether a call acts or is turned down. A rewarded video ends in two
 * events, reward and close, which share a counter so that the second one pays. In ad break mode a
 * loaded video shows at once behind a popup; otherwise the ad manager is asked for the next video
 * after a close or a failed show.
 */
#include "game/ads/AdController.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "game/ads/AdManager.h"
#include "game/rewards/AdBreakPopHandler.h"
#include "game/services/FirebaseController.h"
#include "packages/adnetwork/BannerView.h"
#include "packages/adnetwork/InterstitialAd.h"
#include "packages/adnetwork/MobileAds.h"
#include "packages/adnetwork/RewardedAd.h"

namespace game {
namespace {

// Destroy comes before the release, and the pointer is empty afterwards, so a repeated call does
// nothing.
void destroyAd(auto& ad) {
  if (!ad) return;
  ad->Destroy();
  ad.reset();
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the ad
// classes, and unique_ptr needs the complete types to delete them.
AdController::AdController() = default;
AdController::~AdController() = default;

// Builds the callable that is subscribed to an ad event. The dispatcher and the reference to this
// adapter are taken now, on the subscribing thread; the event itself only posts. The adapter is
// looked up again when the posted task runs, since it may have been destroyed in between.
template <class... Args>
auto AdController::onMainThread(void (AdController::*handle)(Args...)) {
  engine::MainThreadDispatcher* main = engine::MainThreadDispatcher::current();
  engine::Ref<AdController> self(this);
  // Runs on the network's thread: only copies and posts, touching nothing of the game.
  return [main, self, handle](Args... args) {
    if (!main) return;  // no engine to hand it to
    // The arguments are captured by value: handlers take errors and rewards by reference, and the
    // network's own object may be gone by the time the task runs.
    main->post([self, handle, args...] {
      if (AdController* adapter = self.get()) (adapter->*handle)(args...);
    });
  };
}

void AdController::logEvent(std::string_view name) {
  // With no analytics controller alive the event is dropped.
  if (FirebaseController* analytics = FirebaseController::Instance.get()) analytics->LogFirebaseEvent(name, "", "");
}

// ---- life

void AdController::Init() {
  // Resets flags only; the ad objects, RewardCheckCount and the request counters stay as they are.
  IsInterstitialAdRequested = false;
  IsRewardAdRequested = false;
  IsBannerAdRequested = false;
  IsAdmobBannerAdLoaded = false;
  IsShowingAdmobBannerAd = false;
  IsVideoRewarded = false;
}

void AdController::onFirstRun() {
  Init();
  adnetwork::RequestConfiguration configuration;
  configuration.tagForChildDirectedTreatment =
      adnetwork::RequestConfiguration::TagForChildDirectedTreatment::Unspecified;
  // The list always holds the simulator; a device from the settings is added to it, not put in its
  // place.
  configuration.testDeviceIds = {adnetwork::RequestConfiguration::kSimulator};
  if (!TestDeviceID.empty()) configuration.testDeviceIds.push_back(TestDeviceID);
  adnetwork::MobileAds::SetRequestConfiguration(configuration);
  // Only logged; nothing is requested here.
  engine::MainThreadDispatcher* main = engine::MainThreadDispatcher::current();
  adnetwork::MobileAds::Initialize([main](const adnetwork::InitializationStatus& status) {
    // The status is turned into text inside the callback, so the posted task carries only a
    // string. Adapters a (ready) and b (not ready) give "a ready, b not ready".
    std::string sources;
    for (const auto& [name, adapter] : status.adapters)
      sources += (sources.empty() ? "" : ", ") + name + (adapter.ready ? " ready" : " not ready");
    if (main) main->post([sources] { engine::Log::info("Admob initialised: " + sources); });
  });
}

void AdController::onDestroyed() {
  destroyAd(AdmobInterstitialAd);
  destroyAd(AdmobRewardedAd);
  // Goes through its own method so that the loaded and showing flags are cleared along with the
  // object.
  DestroyAdmobBannerAd();
}

// ---- interstitial

void AdController::RequestAdmobInterstitial() {
  // The flag covers the time from the request until a show or a failure; IsLoaded covers an ad
  // that is ready whatever the flag says.
  if (IsInterstitialAdRequested || (AdmobInterstitialAd && AdmobInterstitialAd->IsLoaded())) {
    engine::Log::info("Admob interstitial already requested or loaded");
    return;
  }
  // Whatever is left here is not loaded, such as an ad already shown or one that failed, and
  // cannot be shown.
  destroyAd(AdmobInterstitialAd);
  IsInterstitialAdRequested = true;
  CurrentInterstitialAdType_Request = AdType::Admob;
  ++RequestInterstitialLoopCheckCount;
  AdmobInterstitialAd = std::make_unique<adnetwork::InterstitialAd>(AdmobInterstialID);
  AdmobInterstitialAd->OnAdLoaded += onMainThread(&AdController::HandleInterstitialLoaded);
  AdmobInterstitialAd->OnAdFailedToLoad += onMainThread(&AdController::HandleInterstitialFailedToLoad);
  AdmobInterstitialAd->OnAdOpening += onMainThread(&AdController::HandleInterstitialOpening);
  AdmobInterstitialAd->OnAdClosed += onMainThread(&AdController::HandleInterstitialClosed);
  // Loading starts after the handlers are attached, so that none of its events can be missed. The
  // rewarded video and the banner keep the same order.
  AdmobInterstitialAd->LoadAd({});
  logEvent("Admob_INT_Request");
}

bool AdController::ShowAdmobInterstitial() {
  if (!AdmobInterstitialAd || !AdmobInterstitialAd->IsLoaded()) return false;
  logEvent("Admob_INT_Show");
  // Cleared at the show, so from here on a set flag means that a newer request has been made.
  // HandleInterstitialClosed relies on this.
  IsInterstitialAdRequested = false;
  AdmobInterstitialAd->Show();
  return true;
}

void AdController::HandleInterstitialLoaded() {
  engine::Log::info("Admob interstitial loaded");
  logEvent("Admob_INT_Loaded");
}

void AdController::HandleInterstitialFailedToLoad(const adnetwork::AdError& error) {
  // The next preload of the ad manager tries again.
  IsInterstitialAdRequested = false;
  engine::Log::info("Admob interstitial failed to load: " + error.message);
  logEvent("Admob_INT_Failed");
}

void AdController::HandleInterstitialOpening() { engine::Log::info("Admob interstitial opening"); }

void AdController::HandleInterstitialClosed() {
  engine::Log::info("Admob interstitial closed");
  // The close arrives through the dispatcher, possibly after a new request has already replaced
  // the shown ad. The flag is set in that case, and destroying the object would throw away the new
  // ad.
  if (!IsInterstitialAdRequested) destroyAd(AdmobInterstitialAd);
}

// ---- rewarded video

bool AdController::adBreakMode() const {
  const AdManager* manager = AdManager::instance.get();
  // Without a manager or its configuration, or with a value other than 1, normal mode applies. The
  // mode is read afresh at each call and not remembered per video.
  return manager && manager->M_Ad_Configs && manager->M_Ad_Configs->IsRwdAdBreakEnabled == 1;
}

void AdController::closeAdBreakPopup() {
  if (AdBreakPopHandler* popup = AdBreakPopHandler::Instance.get(); popup && popup->IsOpened) popup->Close();
}

void AdController::requestNextVideo() {
  if (AdManager* manager = AdManager::instance.get()) manager->RequestRewardVideo();
}

void AdController::RequestAdmobRewardedAd() {
  if (IsRewardAdRequested || (AdmobRewardedAd && AdmobRewardedAd->IsLoaded())) {
    engine::Log::info("Admob rewarded video already requested or loaded");
    return;
  }
  destroyAd(AdmobRewardedAd);
  // The waiting popup opens before loading starts. The handlers for a failed load, a failed show
  // and a close take it down again.
  if (adBreakMode())
    if (AdBreakPopHandler* popup = AdBreakPopHandler::Instance.get(); popup && !popup->IsOpened) popup->Open();
  IsRewardAdRequested = true;
  CurrentRewardAdType_Request = AdType::Admob;
  ++RequestRewardedLoopCheckCount;
  AdmobRewardedAd = std::make_unique<adnetwork::RewardedAd>(AdmobRewardedID);
  AdmobRewardedAd->OnAdLoaded += onMainThread(&AdController::HandleRewardedLoaded);
  AdmobRewardedAd->OnAdFailedToLoad += onMainThread(&AdController::HandleRewardedFailedToLoad);
  AdmobRewardedAd->OnAdOpening += onMainThread(&AdController::HandleRewardedOpening);
  AdmobRewardedAd->OnAdFailedToShow += onMainThread(&AdController::HandleRewardedFailedToShow);
  AdmobRewardedAd->OnUserEarnedReward += onMainThread(&AdController::HandleUserEarnedReward);
  AdmobRewardedAd->OnAdClosed += onMainThread(&AdController::HandleRewardedClosed);
  AdmobRewardedAd->LoadAd({});
  logEvent("Admob_RWD_Request");
}

bool AdController::ShowAdmobRewardedAd() {
  if (AdmobRewardedAd && AdmobRewardedAd->IsLoaded()) {
    IsRewardAdRequested = false;
    logEvent("Admob_RWD_Show");
    // Must be zeroed before Show, so that the reward and close events of this video are counted
    // from 0. A request does not touch the count, so a reward that comes after the close, when the
    // next video may already be requested, still finds 1.
    RewardCheckCount = 0;
    AdmobRewardedAd->Show();
    return true;
  }
  if (AdManager* manager = AdManager::instance.get()) manager->ShowToast(AdManager::kRewardNotAvailable);
  return false;
}

void AdController::HandleRewardedLoaded() {
  engine::Log::info("Admob rewarded video loaded");
  logEvent("Admob_RWD_Loaded");
  // The player asked for it behind the waiting popup: it shows at once.
  if (adBreakMode()) ShowAdmobRewardedAd();
}

void AdController::HandleRewardedFailedToLoad(const adnetwork::AdError& error) {
  // Not requested again in normal mode: the toast answers from now on.
  IsRewardAdRequested = false;
  closeAdBreakPopup();
  engine::Log::info("Admob rewarded video failed to load: " + error.message);
  logEvent("Admob_RWD_Failed");
}

void AdController::HandleRewardedOpening() { engine::Log::info("Admob rewarded video opening"); }

void AdController::HandleRewardedFailedToShow(const adnetwork::AdError& error) {
  // The pending callback is not called.
  IsRewardAdRequested = false;
  // The popup is closed here because no close event follows from a video that never loaded.
  closeAdBreakPopup();
  // Asked for only after the flag is cleared, since RequestAdmobRewardedAd turns down a call while
  // it is set.
  if (!adBreakMode()) requestNextVideo();
  engine::Log::info("Admob rewarded video failed to show: " + error.message);
  logEvent("Admob_RWD_FailedToShow");
}

bool AdController::countRewardEvent() {
  // After a show the count is 0: the first of the two events moves it to 1, the second finds 1.
  return RewardCheckCount++ == 1;
}

void AdController::payReward() {
  if (AdManager* manager = AdManager::instance.get()) {
    // An exception from the reward callback stops here, so that HandleRewardedClosed still closes
    // the popup and asks for the next video.
    try {
      manager->VideoWatchedSuccessfully(true);
    } catch (const std::exception& e) {
      engine::Log::error(std::string("rewarded video callback exception=") + e.what());
    } catch (...) {
      engine::Log::error("rewarded video callback exception=unknown error");
    }
  }
  logEvent("Admob_RWD_Rewarded");
}

void AdController::HandleUserEarnedReward(const adnetwork::Reward& reward) {
  engine::Log::info("Admob rewarded video earned " + reward.type);
  // Set before counting, because when the close comes second it looks at this flag. Nothing clears
  // it at a show, so it is the count that ties a payment to the current video.
  IsVideoRewarded = true;
  if (countRewardEvent()) payReward();
}

void AdController::HandleRewardedClosed() {
  engine::Log::info("Admob rewarded video closed");
  // The object and the flag are cleared before paying, so a request made from the reward callback
  // or by requestNextVideo is not turned down as a duplicate.
  destroyAd(AdmobRewardedAd);
  IsRewardAdRequested = false;
  // Reward then close: the reward moves the count to 1 and the close pays here. Close then reward:
  // the close finds 0 and pays nothing, and HandleUserEarnedReward pays. A video closed with no
  // reward leaves the count at 1, unpaid.
  if (countRewardEvent() && IsVideoRewarded) payReward();
  closeAdBreakPopup();
  if (!adBreakMode()) requestNextVideo();
}

// ---- banner

void AdController::RequestAdmobBanner() {
  // After a successful load both flags stay set, so repeated calls leave the existing banner
  // alone; a failed load clears the request flag and lets the next call through.
  if (IsBannerAdRequested || IsAdmobBannerAdLoaded) {
    engine::Log::info("Admob banner already requested or loaded");
    return;
  }
  IsBannerAdRequested = true;
  IsAdmobBannerAdLoaded = false;
  CurrentBannerAdType_Request = AdType::Admob;
  ++RequestBannerLoopCheckCount;
  destroyAd(AdmobBannerView);  // one that failed to load
  AdmobBannerView = std::make_unique<adnetwork::BannerView>(AdmobBannerID, adnetwork::AdSize::Banner,
                                                            adnetwork::AdPosition::Bottom);
  AdmobBannerView->OnAdLoaded += onMainThread(&AdController::HandleBannerLoaded);
  AdmobBannerView->OnAdFailedToLoad += onMainThread(&AdController::HandleBannerFailedToLoad);
  AdmobBannerView->OnAdOpening += onMainThread(&AdController::HandleBannerOpening);
  AdmobBannerView->OnAdClosed += onMainThread(&AdController::HandleBannerClosed);
  AdmobBannerView->LoadAd({});
  logEvent("Admob_BAN_Request");
}

void AdController::HandleBannerLoaded() {
  // Set before the manager is called, because ShowAdmobBannerAd and HideAdmobBannerAd both return
  // early while it is false.
  IsAdmobBannerAdLoaded = true;
  engine::Log::info("Admob banner loaded");
  logEvent("Admob_BAN_Loaded");
  // Shown or kept hidden for the page the player is on.
  if (AdManager* manager = AdManager::instance.get()) manager->CheckNShowBannerAd();
}

void AdController::HandleBannerFailedToLoad(const adnetwork::AdError& error) {
  // The next page report asks again.
  IsBannerAdRequested = false;
  engine::Log::info("Admob banner failed to load: " + error.message);
  logEvent("Admob_BAN_Failed");
}

void AdController::HandleBannerOpening() { engine::Log::info("Admob banner opening"); }
void AdController::HandleBannerClosed() { engine::Log::info("Admob banner closed"); }

void AdController::ShowAdmobBannerAd() {
  if (!AdmobBannerView || !IsAdmobBannerAdLoaded || IsShowingAdmobBannerAd) return;
  logEvent("Admob_BAN_Show");
  AdmobBannerView->Show();
  IsShowingAdmobBannerAd = true;
}

void AdController::HideAdmobBannerAd() {
  // Unlike the show, this does not test the showing flag, so a banner that has loaded but was not
  // yet marked as shown is hidden too.
  if (!AdmobBannerView || !IsAdmobBannerAdLoaded) return;
  AdmobBannerView->Hide();
  IsShowingAdmobBannerAd = false;
}

void AdController::HideAllBannerAds() {
  if (IsAdmobBannerAdLoaded || IsShowingAdmobBannerAd) HideAdmobBannerAd();
}

void AdController::DestroyAdmobBannerAd() {
  if (!AdmobBannerView) return;
  // The flags go down with the object, so IsBannerAdAvailable stops reporting a banner that no
  // longer exists.
  IsAdmobBannerAdLoaded = false;
  IsShowingAdmobBannerAd = false;
  destroyAd(AdmobBannerView);
}

}  // namespace game
