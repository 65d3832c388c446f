#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/ads/AdEnums.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/Ad_Configs.h"
#include "game/ads/RewardVideoCallback.h"
#include "game/common/PersistedKeys.h"

namespace engine {
class Texture;  // a downloaded picture (the renderer's)
}

namespace game {

class AdController;

// The flow authority of the ad framework. It lives on the launch scene's "AdManager" object,
// which is kept across scene loads, and is reached through `AdManager::instance` (callers
// test it first). Every page reports to it when shown and every main button when pressed
// (RunActions); from the configuration asset it decides whether an interstitial is preloaded
// or shown, whether the banner shows, which popup opens after a level and whether the menu
// ad opens. It runs the rewarded-video contract, and owns the launch loading screen and the
// load of the menu scene. It reaches the ad network only through the adapter
// (`AdController::Instance`) and the pages it opens through their live-instance statics
// (`RatePage::instance`, ...); a call into one that does not exist is skipped.
//
// Every report goes to the event log (`report.page`, `report.action`), and so does every
// decision not to show an ad (`ad.skip` with the gate or state that stopped it) and every
// toast (`toast`).
class AdManager : public engine::Component, public AdManagerSettings {
 public:
  using RewardVideoCallback = game::RewardVideoCallback;

  static inline engine::Ref<AdManager> instance;

  static constexpr int kMenuBuild = 1;
  static constexpr float kMenuWaitSeconds = 3.f;    // for the feeds and the menu-ad picture
  static constexpr float kLaunchAdDelaySeconds = 3.f;  // after the menu scene is in
  static constexpr std::string_view kWaitLine = "------- Wait for addelay or Ads Not Activated";
  static constexpr std::string_view kRewardNotAvailable = "Reward ad not available now";

  // Set on the scene object (AdManagerSettings holds the rest).
  std::shared_ptr<Ad_Configs> M_Ad_Configs;
  engine::Ref<engine::SceneObject> Loading;           // the launch loading screen
  engine::Ref<engine::TextLabel> LoadingTxt;                  // "Loading N%"
  engine::Ref<engine::UiImage> LoadingBar;            // fills with the shown percentage
  engine::Ref<engine::SceneObject> ParticlesCamera;   // not used
  engine::Ref<engine::SceneObject> Upgrades_N_Camera; // shown by the unlock-by-video popup

  // Run-time state.
  std::shared_ptr<engine::Texture> MenuAdTexture;  // the menu ad can open only once it is set
  std::shared_ptr<engine::Texture> ExitAdTexture;
  std::vector<std::shared_ptr<engine::Texture>> MgImgList;  // one per more-games entry
  int SessionCount = 0;       // launches before this one
  int PageNavigateCount = 0;  // the count of the last level-selection or showroom report
  bool IsMenuAdShown = false;
  bool IsForceHideBannerAd = false;  // true from the first rotation set-up
  bool IsShowBannerAd = false;       // the banner flag of the last reported page
  int AdIndexAtRAdsList = -1;        // rotation positions; -1 = not set up
  int AdIndexAtVideoRAdsList = -1;
  int AdIndexAtBannerAdsList = -1;
  int CurrentLevel = 0;  // the level of the last report
  RewardVideoCallback RewardSuccessEvent;  // the pending rewarded-video callback
  bool RequestRwdFirstTime = false;
  // Launch and loading screen.
  bool IsMenuLoaded = false;       // the menu scene load has been started
  bool IsLaunchAdChecked = false;  // the first scene after the launch one is in
  engine::RoutineHandle OpenMenuRoutine;
  float DummyLoadingvalue = 0.f;       // the percentage counts on its own up to this
  float DummyLoadingPercentage = 0.f;  // the self-counting fraction
  float FinalLoadingPercentage = 0.f;  // the latest real progress of the load

  // Reports.
  void RunActions(PageType CurrentPage, int LvlNo, int score);
  void RunActions(Actiontype CurrentAction, int LvlNo, int score);

  // Interstitials and banner.
  void RequestAd();
  void ShowAd();
  void Request_Banner_Ad();
  void CheckNShowBannerAd();
  void hideBannerAd();

  // Rewarded videos. The callback replaces a pending one (which is dropped uncalled); it is
  // called at most once, with true after the reward was earned, and never once its owner
  // has been destroyed.
  void ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback);
  void RequestRewardVideo();
  // Calls the pending callback with `isRewarded` and drops it.
  void VideoWatchedSuccessfully(bool isRewarded);

  // Rotation set-up and stepping.
  void SetInitialAdIndex();
  void SetDefaultValues();
  void setNextInterstitialAdIndex();
  void setNextVideoAdIndex();
  void SetBannerAdIndex();

  // Popups after a level; nothing opens without a network.
  bool CheckAndDisplayRateNSharePopUp(int LvlNo);  // always false
  void CheckAndDisplayLCpopUp(int LvlNo);
  void CheckAndDisplayLFpopUp(int LvlNo);

  // Rate, share and social links (the menu's buttons, the share popup). Every address is
  // opened through the device, which logs it (`url.open`).
  void ShowRatePopUp();
  void ShowSharePopUp();
  // The share sheet (NativeShareHandler); sharing pays nothing, so the coins are not used.
  void FacebookShare(int rewardCoins);
  // Each opens its social page, marks its follow button used for good and, for coins above
  // 0, pays them 2 s later (AddCoinsWithDelay).
  void FBLike(int rewardCoins);
  void YoutubeSubscribe(int rewardCoins);
  void TwitterFollow(int rewardCoins);
  void InstagramFollow(int rewardCoins);
  // The publisher's developer page in the app store; nothing for a publisher outside the list.
  void ShowMoreGames();
  // The publisher's privacy page (privacyPage; nothing for a publisher outside the list),
  // for the settings page's privacy button.
  void PrivayPolicyClick();
  void ShowSocialBtns();
  void HideSocialBtns();

  // After `waitTime` seconds of game time, hands the coins to the reward hook.
  void AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc);
  void ShowToast(std::string_view msg);
  // The device reports the internet reachable (mobile data or a local network).
  bool isWifi_OR_Data_Availble() const;

  // Launch sequence and loading screen.
  void LoadFirstScene();
  engine::Routine OpenMenuScene(float waitTime, bool IsFromXml);
  engine::Routine LoadScene();
  // Stops the pending menu-opening routine, if any, and starts a new one (the feed does this
  // when it switches ads or the menu ad off, with no wait).
  void RestartOpenMenuRoutine(float waitTime, bool IsFromXml);
  void OnSceneLoaded(const engine::SceneInfo& scene, engine::LoadMode mode);
  void CallForLaunchAd();
  // Real progress of the menu scene load; the label follows it once past the self-count.
  void ShowLoadProgress(float progress);

  // No effect in this game; their callers exist.
  void CheckGoogleSignIn() {}
  void ShowLeaderBoards() {}
  void ShowAchievements() {}
  void SubmitScore(int /*score*/) {}
  void UnlockAchievements(int /*LvlNo*/) {}
  void EnableParticlesCamera() {}
  void DisableParticlesCamera() {}
  void CheckNDisplayReopenPopups() {}
  void SetInterstitalAdInpages() {}
  void SetBannerAdInpages() {}

  void onCreated() override;
  void onShown() override;
  void onHidden() override;
  void onFirstRun() override;
  void onFrame() override;

 private:
  Ad_Configs& configs() const { return *M_Ad_Configs; }
  // The adapter, or null after an `ad.skip` of `kind` saying there is no ad network.
  AdController* adapterFor(std::string_view kind);
  // Runs a call into the adapter or a page's callback, logging what it throws after
  // `failureLine`.
  template <class F>
  void guarded(std::string_view failureLine, F&& call);
  void skip(std::string_view kind, std::string_view reason);
  void preloadFor(Actiontype button);
  void openMenuAdIfReady();
  void countNavigation(const IntKey& key);
  // Opens the live popup of class P, if there is one.
  template <class P>
  void open();
  void step(int& position, const std::vector<int>& list, std::size_t priorityEntry, std::string_view operation);
  void chooseMenuAdUrl();
  void setLoadingShown(bool shown);
  void showLoadingPercent(float fraction);
  void countLoadingOnItsOwn();
  engine::Routine AddCoinsAfter(float waitTime, int coins, RewardDescType TypeofDesc);
  void follow(const std::string& page, const StringKey& used, int rewardCoins);

  engine::SceneManager::LoadedSignal::Subscription sceneLoaded_;
};

}  // namespace game
