/*
 * Turns page and button reports into ad requests, ad shows, popups and banner changes, and drives
 * the launch loading screen until the menu scene is in. A page report may preload an interstitial,
 * and a later button report tries to show it through the gates of ShowAd; both store CurrentLevel
 * first because those gates read it. A rewarded video's callback waits in RewardSuccessEvent until
 * VideoWatchedSuccessfully takes it out. The configuration must be in place before anything calls
 * configs(), and SetInitialAdIndex must have run before ShowAd lets an interstitial through.
 */
#include "game/ads/AdManager.h"

#include <exception>
#include <limits>
#include <utility>

#include "engine/core/EventLog.h"
#include "engine/core/EventNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/device/Device.h"
#include "game/ads/AdController.h"
#include "game/ads/AdRotation.h"
#include "game/ads/CallbacksController.h"
#include "game/ads/MenuAdPage.h"
#include "game/ads/NativeShareHandler.h"
#include "game/ads/RatePage.h"
#include "game/ads/SharePage.h"
#include "game/ads/SocialBtnsController.h"
#include "game/ads/XMLReader.h"
#include "game/menus/WatchToUnlockPopUp.h"
#include "game/rewards/GiftBoxPopUp.h"
#include "game/rewards/ToastHandler.h"

namespace game {
namespace {

// The three ad kinds as they appear in the "kind" field of an ad.skip event.
constexpr std::string_view kInterstitial = "interstitial";
constexpr std::string_view kRewarded = "rewarded";
constexpr std::string_view kBanner = "banner";
// Both prefixes end in "=" because guarded appends the exception text directly.
constexpr std::string_view kRequestFailed = "Request Ad With Delay exception=";
constexpr std::string_view kShowFailed = "Show Ad exception=";

// The interstitial clock: scaled game time since the app started.
float gameClock() { return float(engine::time().sinceStart()); }

}  // namespace

// ---- reports

void AdManager::RunActions(PageType CurrentPage, int LvlNo, int score) {
  // Sent before the configuration is looked at, so a page without a banner entry is still
  // reported.
  engine::emitEvent(engine::ev::ReportPage, {{"page", enumName(CurrentPage)}, {"level", LvlNo}, {"score", score}});
  CurrentLevel = LvlNo;
  const Ad_BannerAtPage* banner = configs().bannerAtPage(CurrentPage);
  // A page with no banner entry ends here: it gets no preload, popup or banner change, and
  // IsShowBannerAd keeps the value of the page before.
  if (!banner) return;
  IsShowBannerAd = banner->IsActive;
  switch (CurrentPage) {
    case PageType::Menu:
      preloadFor(Actiontype::Menu_Play);
      openMenuAdIfReady();
      callLater("CheckGoogleSignIn", 2.f, [this] { CheckGoogleSignIn(); });
      break;
    case PageType::LvlSelection:
      preloadFor(Actiontype::LvlSelection_Play);
      countNavigation(keys::LevelsPageNavigationCount);
      break;
    case PageType::Upgrade:
      preloadFor(Actiontype::Upgrade_Play);
      countNavigation(keys::UpgradePageNavigationCount);
      break;
    // With AdStartFromlvl at 3, level 2 already requests an interstitial, while ShowAd stays
    // closed until CurrentLevel is 3.
    case PageType::InGame:
      // One level before the start-level gate of ShowAd opens, so the level's end finds one
      // (counted in 64 bits: the start level is content and may be the lowest int).
      if (configs().IsAdsOn == 1 && CurrentLevel >= static_cast<long long>(configs().AdStartFromlvl) - 1) RequestAd();
      // Ends a forced hide left over from the menu ad, in time for the banner check after the
      // switch.
      IsForceHideBannerAd = false;
      break;
    case PageType::LCPage:
      // The rate or share check and the level-complete check are independent, so one level listed
      // for both can open a popup from each.
      CheckAndDisplayRateNSharePopUp(LvlNo);
      CheckAndDisplayLCpopUp(LvlNo);
      break;
    case PageType::LFPage: CheckAndDisplayLFpopUp(LvlNo); break;
    default: break;
  }
  // Must come after the switch, whose Menu and InGame cases change IsForceHideBannerAd.
  CheckNShowBannerAd();
}

void AdManager::RunActions(Actiontype CurrentAction, int LvlNo, int score) {
  engine::emitEvent(engine::ev::ReportAction, {{"action", enumName(CurrentAction)}, {"level", LvlNo}, {"score", score}});
  CurrentLevel = LvlNo;
  // The first rewarded video of a run is preloaded once the feed is in (or known unreachable).
  const XMLReader* feed = XMLReader::Instance.get();
  // Not done in ad-break mode, where a request also shows the video once it has loaded, so a
  // preload would play one nobody asked for.
  if (feed && feed->IsXmlDataLoaded && configs().IsRwdAdBreakEnabled != 1 && !RequestRwdFirstTime) {
    RequestRewardVideo();
    RequestRwdFirstTime = true;
  }
  const Ad_ButtonAction* entry = configs().buttonAction(CurrentAction);
  // A button without an entry is passed over silently, while one switched off leaves a skip event.
  if (!entry) return;
  if (!entry->IsActive) {
    skip(kInterstitial, "action off");
    return;
  }
  ShowAd();
  // The launch ad is tried at most once a run, whether or not it showed.
  if (CurrentAction == Actiontype::Launch_Ad)
    if (Ad_ButtonAction* launch = configs().buttonAction(CurrentAction)) launch->IsActive = false;
}

// Requests an interstitial only if the button it is meant for is active; otherwise RunActions
// would turn the press away before ShowAd and the ad would go unused.
void AdManager::preloadFor(Actiontype button) {
  const Ad_ButtonAction* entry = configs().buttonAction(button);
  if (entry && entry->IsActive) RequestAd();
}

// Opens the menu ad at most once until onCreated clears IsMenuAdShown. The forced hide set here
// lasts until the next Menu report, which takes the else branch, or an InGame report.
void AdManager::openMenuAdIfReady() {
  // Without a menu-ad page nothing could open, and the banner must not stay hidden for it.
  if (configs().IsMenuAdOn == 1 && !IsMenuAdShown && MenuAdTexture && MenuAdPage::instance) {
    IsForceHideBannerAd = true;
    MenuAdPage::instance->Open();
    IsMenuAdShown = true;
  } else {
    IsForceHideBannerAd = false;
  }
}

// Each page has its own stored count, but both write the same PageNavigateCount, so the field must
// be read before the other page reports.
void AdManager::countNavigation(const IntKey& key) {
  PageNavigateCount = raiseStored(key);
}

// ---- interstitials and banner

AdController* AdManager::adapterFor(std::string_view kind) {
  // Looked up again for each call and not kept, so the null test applies to the adapter that is
  // live now.
  AdController* adapter = AdController::Instance.get();
  if (!adapter) skip(kind, "no ad network");
  return adapter;
}

template <class F>
void AdManager::guarded(std::string_view failureLine, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    engine::Log::error(std::string(failureLine) + e.what());
  } catch (...) {
    engine::Log::error(std::string(failureLine) + "unknown error");
  }
}

void AdManager::skip(std::string_view kind, std::string_view reason) {
  engine::emitEvent(engine::ev::AdSkip, {{"kind", kind}, {"reason", reason}});
}

void AdManager::RequestAd() {
  // Only the exact value 1 turns requests on. ShowAd does not test this flag.
  if (configs().IsAdsOn != 1) {
    skip(kInterstitial, "ads off");
    return;
  }
  if (AdController* adapter = adapterFor(kInterstitial))
    guarded(kRequestFailed, [adapter] {
      // Zeroed before the request so that a count left by an earlier one does not carry over.
      adapter->RequestInterstitialLoopCheckCount = 0;
      adapter->RequestAdmobInterstitial();
    });
}

// Tries to show an interstitial once four gates are passed, then restarts the delay and may step
// the rotation. The gates are tested in order and only the first closed one is reported; a closed
// gate returns early, so it neither restarts the delay nor moves the rotation.
void AdManager::ShowAd() {
  const Ad_Configs& c = configs();
  std::string_view gate;
  // The position is -1 until SetInitialAdIndex has stepped it, and stays -1 if AdPriorityList has
  // no entry 1. With AdDelay at 30 and the last attempt at 100 s, the delay gate opens again at
  // 130 s.
  if (AdIndexAtRAdsList < 0) gate = "rotation not set up";
  else if (c.RotationAdsList.empty()) gate = "empty rotation";
  else if (gameClock() < c.LastAdShownTime + float(c.AdDelay)) gate = "ad delay";
  else if (CurrentLevel < c.AdStartFromlvl) gate = "start level";
  if (!gate.empty()) {
    engine::Log::error(kWaitLine);
    skip(kInterstitial, gate);
    return;
  }
  if (AdController* adapter = adapterFor(kInterstitial)) {
    // Stays false if the adapter throws, so a failed show leaves both the logged error and a "not
    // loaded" skip.
    bool shown = false;
    guarded(kShowFailed, [&] { shown = adapter->ShowAdmobInterstitial(); });
    if (!shown) skip(kInterstitial, "not loaded");
  }
  // The delay restarts whether or not one was loaded.
  configs().LastAdShownTime = gameClock();
  // A first entry of 1 keeps the rotation where it is and any other value steps it, whether or not
  // an ad was shown. The empty test must come first, since entry 0 is then indexed unchecked.
  if (c.AdPriorityList.empty())
    engine::Log::report(engine::LogLevel::Error, "the ad configuration's AdPriorityList has no entry 0: "
                                                 "the interstitial rotation does not step");
  else if (c.AdPriorityList[0] != 1)
    setNextInterstitialAdIndex();
}

void AdManager::Request_Banner_Ad() {
  if (AdController* adapter = adapterFor(kBanner))
    guarded(kRequestFailed, [adapter] {
      adapter->RequestBannerLoopCheckCount = 0;
      adapter->RequestAdmobBanner();
    });
}

// Brings the banner in line with the last page report. A page that is off or a forced hide wins
// over everything else; after that the banner has to be loaded, and the current rotation entry has
// to select the network.
void AdManager::CheckNShowBannerAd() {
  if (!IsShowBannerAd || IsForceHideBannerAd) {
    hideBannerAd();
    skip(kBanner, IsShowBannerAd ? "force hidden" : "page off");
    return;
  }
  AdController* adapter = adapterFor(kBanner);
  if (!adapter) return;
  if (!adapter->IsAdmobBannerAdLoaded) {
    // The adapter asks again once the banner has loaded.
    Request_Banner_Ad();
    skip(kBanner, "not loaded");
  } else if (rotationSelectsNetwork(configs().RotationBannerAdsList, AdIndexAtBannerAdsList)) {
    guarded(kShowFailed, [adapter] { adapter->ShowAdmobBannerAd(); });
  } else {
    skip(kBanner, "rotation entry not 1");
  }
}

void AdManager::hideBannerAd() {
  // Taken directly and not through adapterFor, so hiding a banner without an ad network records no
  // skip.
  AdController* adapter = AdController::Instance.get();
  if (adapter && (adapter->IsAdmobBannerAdLoaded || adapter->IsShowingAdmobBannerAd))
    guarded(kShowFailed, [adapter] { adapter->HideAdmobBannerAd(); });
}

// ---- rewarded videos

void AdManager::ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback) {
  RewardSuccessEvent = std::move(SuccessCallback);  // a pending one is dropped uncalled
  if (configs().IsRwdAdBreakEnabled == 1) {
    // The adapter opens the waiting popup and shows the video as soon as it has loaded.
    RequestRewardVideo();
    return;
  }
  if (AdController* adapter = adapterFor(kRewarded)) {
    bool shown = false;
    guarded(kShowFailed, [&] { shown = adapter->ShowAdmobRewardedAd(); });
    // The callback stays pending in this case: it is not called with false, and the next request
    // replaces it.
    if (!shown) skip(kRewarded, "not loaded");
  } else {
    ShowToast(kRewardNotAvailable);
  }
  setNextVideoAdIndex();
}

void AdManager::RequestRewardVideo() {
  AdController* adapter = adapterFor(kRewarded);
  if (!adapter) return;
  guarded(kRequestFailed, [this, adapter] {
    adapter->RequestRewardedLoopCheckCount = 0;
    adapter->RequestAdmobRewardedAd();
    // Inside the guarded call and after the request, so in ad-break mode the rotation stays put if
    // the request throws or there is no adapter.
    if (configs().IsRwdAdBreakEnabled == 1) setNextVideoAdIndex();
  });
}

void AdManager::VideoWatchedSuccessfully(bool isRewarded) {
  // Emptied before the call, so a callback that asks for another video can store a new one without
  // it being wiped, and a second report of the same video finds nothing to call.
  const RewardVideoCallback callback = std::exchange(RewardSuccessEvent, {});
  if (!callback) return;
  // The owner is tested before the call because its page may have been destroyed while the video
  // played.
  if (!callback.ownerAlive()) {
    engine::Log::warning("rewarded video callback dropped: the page that asked for the video is gone");
    skip(kRewarded, "page gone");
    return;
  }
  guarded("rewarded video callback exception=", [&] { callback(isRewarded); });
}

// ---- rotation

void AdManager::SetDefaultValues() {
  IsForceHideBannerAd = true;
  if (AdController* adapter = AdController::Instance.get()) {
    adapter->possibleInterstitialRequestTypeCount = 0;
    adapter->possibleRewardedRequestTypeCount = 0;
    adapter->possibleBannerRequestTypeCount = 0;
  }
  AdIndexAtRAdsList = AdIndexAtVideoRAdsList = AdIndexAtBannerAdsList = -1;
  // Makes the delay gate open at once: with AdDelay at 30 the gate tests the clock against -30 +
  // 30 = 0.
  configs().LastAdShownTime = -float(configs().AdDelay);
}

void AdManager::SetInitialAdIndex() {
  // Must come first: rebuild below adds to the counts without resetting them.
  SetDefaultValues();
  if (AdController* adapter = AdController::Instance.get()) {
    // Only code 1 gets a place in the order, so a list of 1, 2, 1 gives two Admob entries and a
    // count of 2.
    const auto rebuild = [](std::vector<AdController::AdType>& order, int& count, const std::vector<int>& list) {
      order.clear();
      for (int code : list)
        if (code == 1) {
          order.push_back(AdController::AdType::Admob);
          ++count;
        }
    };
    rebuild(adapter->Interstital_Pref_Order, adapter->possibleInterstitialRequestTypeCount, configs().RotationAdsList);
    rebuild(adapter->Rewarded_Pref_Order, adapter->possibleRewardedRequestTypeCount, configs().RotationVideoAdsList);
    rebuild(adapter->Banner_Pref_Order, adapter->possibleBannerRequestTypeCount, configs().RotationBannerAdsList);
  }
  // SetDefaultValues left every position at -1, so one step puts each at 0.
  setNextInterstitialAdIndex();
  setNextVideoAdIndex();
  SetBannerAdIndex();
}

// Moves one rotation position, which is passed by reference and changes only when AdPriorityList
// has the entry asked for. Without it the position is kept and the problem reported, so a position
// that was never set up stays at -1.
void AdManager::step(int& position, const std::vector<int>& list, std::size_t priorityEntry,
                     std::string_view operation) {
  if (auto next = nextRotationPosition(position, list.size(), configs().AdPriorityList, priorityEntry)) {
    position = *next;
    return;
  }
  engine::Log::report(engine::LogLevel::Error, "the ad configuration's AdPriorityList has no entry " +
                                                   std::to_string(priorityEntry) + ": " + std::string(operation) +
                                                   " keeps position " + std::to_string(position));
}

void AdManager::setNextInterstitialAdIndex() {
  // Each rotation reads its own AdPriorityList entry: 1 for interstitials, 0 for videos and 2 for
  // the banner.
  step(AdIndexAtRAdsList, configs().RotationAdsList, 1, "setNextInterstitialAdIndex");
}

void AdManager::setNextVideoAdIndex() {
  step(AdIndexAtVideoRAdsList, configs().RotationVideoAdsList, 0, "setNextVideoAdIndex");
}

void AdManager::SetBannerAdIndex() {
  step(AdIndexAtBannerAdsList, configs().RotationBannerAdsList, 2, "SetBannerAdIndex");
}

// ---- popups after a level

template <class P>
void AdManager::open() {
  if (P* page = P::instance.get()) page->Open();
  else engine::Log::info(std::string(engine::typeName<P>()) + " is not in this scene");
}

bool AdManager::CheckAndDisplayRateNSharePopUp(int LvlNo) {
  if (!isWifi_OR_Data_Availble()) return false;
  // Rating comes before sharing: a level in both lists opens the rate page while IsRated is stored
  // as false, and the share page after that.
  if (containsLevel(configs().RatingPopInLevels, LvlNo) && readStored(keys::IsRated) == kFalse)
    open<RatePage>();
  else if (containsLevel(configs().SharingPopInLevels, LvlNo))
    open<SharePage>();
  return false;
}

void AdManager::CheckAndDisplayLCpopUp(int LvlNo) {
  if (!isWifi_OR_Data_Availble()) return;
  // A gift level returns here, so it never offers the unlock popup as well, even if it is in both
  // lists.
  if (containsLevel(configs().GiftPopInLevels, LvlNo)) {
    open<GiftBoxPopUp>();
    return;
  }
  if (containsLevel(configs().WatchToUnlockPopList_LC, LvlNo) && readStored(keys::UpgradeSingleItemWatch) == 0)
    open<WatchToUnlockPopUp>();
}

void AdManager::CheckAndDisplayLFpopUp(int LvlNo) {
  if (!isWifi_OR_Data_Availble()) return;
  // Unlike after a completed level, the stored UpgradeSingleItemWatch count is not consulted.
  if (containsLevel(configs().WatchToUnlockPopList_LF, LvlNo)) open<WatchToUnlockPopUp>();
}

// ---- rate, share and social links

void AdManager::ShowRatePopUp() { open<RatePage>(); }

void AdManager::ShowSharePopUp() { open<SharePage>(); }

void AdManager::FacebookShare(int /*rewardCoins*/) {
  if (NativeShareHandler* share = NativeShareHandler::Instance.get()) share->NativeShareLink();
  else engine::Log::info("NativeShareHandler is not in this scene");
}

// Shared by the four follow buttons. The button is marked used as soon as the page has been
// opened, whatever the player does there, and also when no coins are due.
void AdManager::follow(const std::string& page, const StringKey& used, int rewardCoins) {
  engine::device().openUrl(page);
  writeStored(used, kTrue);
  if (rewardCoins > 0) AddCoinsWithDelay(2.f, rewardCoins, RewardDescType::Sharing);
}

void AdManager::FBLike(int rewardCoins) { follow(Social.Facebook, keys::FacebookUsed, rewardCoins); }
void AdManager::YoutubeSubscribe(int rewardCoins) { follow(Social.Youtube, keys::YoutubeUsed, rewardCoins); }
void AdManager::TwitterFollow(int rewardCoins) { follow(Social.Twitter, keys::TwitterUsed, rewardCoins); }
void AdManager::InstagramFollow(int rewardCoins) { follow(Social.Instagram, keys::InstagramUsed, rewardCoins); }

void AdManager::ShowMoreGames() {
  // The range test must precede the lookup, because m_publisher indexes a fixed array.
  if (isEnumValue(m_publisher)) engine::device().openUrl(Publishers[std::size_t(m_publisher)].DeveloperPage);
}

void AdManager::PrivayPolicyClick() {
  if (const std::string page = privacyPage(m_publisher); !page.empty()) engine::device().openUrl(page);
}

void AdManager::ShowSocialBtns() { open<SocialBtnsController>(); }

void AdManager::HideSocialBtns() {
  if (SocialBtnsController* row = SocialBtnsController::instance.get()) row->Close();
}

// ---- coins, toast, network

void AdManager::AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc) {
  startRoutine(AddCoinsAfter(waitTime, coins, TypeofDesc));
}

// The parameters are taken by value because the routine goes on after AddCoinsWithDelay has
// returned.
engine::Routine AdManager::AddCoinsAfter(float waitTime, int coins, RewardDescType TypeofDesc) {
  co_await engine::seconds(waitTime);
  CallbacksController::AddCoins(coins, TypeofDesc, RewardType::Coins);
}

void AdManager::ShowToast(std::string_view msg) {
  // The event goes out even when no toast handler is live to display the text.
  engine::emitEvent(engine::ev::Toast, {{"text", msg}});
  if (ToastHandler* toast = ToastHandler::Instance.get()) toast->ShowToast(msg);
}

bool AdManager::isWifi_OR_Data_Availble() const { return engine::device().networkReachable(); }

// ---- launch sequence and loading screen

void AdManager::LoadFirstScene() {
  // Once the menu load has been started, a further call only takes the loading screen away.
  if (IsMenuLoaded) {
    setLoadingShown(false);
    return;
  }
  setLoadingShown(true);
  // No menu-ad picture yet: give the feeds a few seconds to arrive.
  RestartOpenMenuRoutine(MenuAdTexture ? 0.f : kMenuWaitSeconds, false);
}

void AdManager::RestartOpenMenuRoutine(float waitTime, bool IsFromXml) {
  // Stopping the old routine first leaves a single wait running, so a shorter new wait really
  // brings the menu forward.
  stopRoutine(OpenMenuRoutine);
  OpenMenuRoutine = startRoutine(OpenMenuScene(waitTime, IsFromXml));
}

engine::Routine AdManager::OpenMenuScene(float waitTime, bool /*IsFromXml*/) {
  co_await engine::seconds(waitTime);
  // Guards against a second menu load when the routine is restarted after the first has begun.
  if (IsMenuLoaded) co_return;
  // Runs as a routine of its own, so a later restart of OpenMenuRoutine stops only the waiting
  // part and not the load.
  startRoutine(LoadScene());
  IsMenuLoaded = true;
}

engine::Routine AdManager::LoadScene() {
  co_await engine::nextFrame();
  const std::shared_ptr<engine::SceneLoad> load = engine::scenes().loadAsync(kMenuBuild);
  if (!load) co_return;  // reported by the scene manager
  while (!load->isDone()) {
    ShowLoadProgress(load->progress());
    co_await engine::nextFrame();
  }
}

// Real progress reaches the label only above the threshold. With DummyLoadingvalue at 0.5, a
// progress of 0.4 is just stored, while 0.6 shows 60%.
void AdManager::ShowLoadProgress(float progress) {
  FinalLoadingPercentage = progress;
  if (progress > DummyLoadingvalue) showLoadingPercent(progress);
}

// Moves the label by 0.1% a frame until it reaches the threshold or the real progress does, so a
// threshold of 0.5 takes about 500 frames. The speed follows the frame rate, not the clock.
void AdManager::countLoadingOnItsOwn() {
  if (FinalLoadingPercentage < DummyLoadingvalue && DummyLoadingPercentage < DummyLoadingvalue) {
    DummyLoadingPercentage += 0.001f;
    showLoadingPercent(DummyLoadingPercentage);
  }
}

void AdManager::showLoadingPercent(float fraction) {
  // Cut down, not rounded: 0.456 gives 45, and the bar is then filled to 0.45.
  const int percent = int(fraction * 100.f);
  if (LoadingTxt) LoadingTxt->setText("Loading " + std::to_string(percent) + "%");
  // The bar says what the label says, not more.
  if (LoadingBar) LoadingBar->setFillAmount(float(percent) / 100.f);
}

void AdManager::setLoadingShown(bool shown) {
  // Asking for the current state does nothing, so onFirstRun and LoadFirstScene can both show the
  // screen with only one event sent.
  if (!Loading || Loading->shownSelf() == shown) return;
  Loading->setShown(shown);
  engine::emitEvent(shown ? engine::ev::PageShown : engine::ev::PageHidden, {{"page", "Loading"}});
}

void AdManager::OnSceneLoaded(const engine::SceneInfo& scene, engine::LoadMode /*mode*/) {
  // Build 0 and below is ignored, and the flag lets only the first later scene through. Without
  // it, each scene load would schedule another launch ad.
  if (scene.build <= 0 || IsLaunchAdChecked) return;
  setLoadingShown(false);
  IsForceHideBannerAd = false;  // banners may show from now on
  callLater("CallForLaunchAd", kLaunchAdDelaySeconds, [this] { CallForLaunchAd(); });
  IsLaunchAdChecked = true;
}

// Reported as level 1, so an AdStartFromlvl above 1 holds the launch ad back.
void AdManager::CallForLaunchAd() { RunActions(Actiontype::Launch_Ad, 1, 0); }

// ---- life

void AdManager::chooseMenuAdUrl() {
  if (!isEnumValue(m_publisher) || !isEnumValue(Game_Category)) return;
  const std::string& host = Publishers[std::size_t(m_publisher)].FileHost;
  if (host.empty()) {
    engine::Log::report(engine::LogLevel::Warning,
                        "no file host is set for the publisher " + enumName(m_publisher) + ": no menu-ad feed");
    return;
  }
  configs().MenuAdUrl = host + "/PromotionXmls/" + enumName(Game_Category) + ".xml";
}

void AdManager::onCreated() {
  // Has to be first: configs() dereferences this pointer without a test, and the lines below use
  // it.
  if (!M_Ad_Configs) {
    engine::Log::report(engine::LogLevel::Error, "the ad manager has no configuration asset: it runs on a fresh one");
    M_Ad_Configs = std::make_shared<Ad_Configs>();
    M_Ad_Configs->OnEnable();
  }
  // Nothing writes "Version", so this happens at every launch.
  if (!isStored(keys::Version)) configs().CurrentVersion = "0";
  engine::Log::setEnabled(configs().IsDebugOn == 1);
  configs().LastAdShownTime = -float(configs().AdDelay);  // the first ad of a run is not delayed
  chooseMenuAdUrl();
  IsMenuLoaded = false;
  IsMenuAdShown = false;
  if (Upgrades_N_Camera) Upgrades_N_Camera->hide();
}

void AdManager::onShown() {
  // The handler captures this, so the subscription is kept in sceneLoaded_ and dropped in
  // onHidden.
  sceneLoaded_ = engine::scenes().onLoaded(
      [this](const engine::SceneInfo& scene, engine::LoadMode mode) { OnSceneLoaded(scene, mode); });
}

void AdManager::onHidden() {
  sceneLoaded_.reset();
  configs().InitValues();
}

void AdManager::onFirstRun() {
  engine::device().setNeverSleep(true);
  // Also forces the banner hidden, which lasts through the launch until OnSceneLoaded lifts it.
  SetInitialAdIndex();
  // The threshold and both fractions are set before LoadFirstScene, because the load it leads to
  // reports progress against them.
  DummyLoadingvalue = engine::random().range(0.3f, 0.7f);
  DummyLoadingPercentage = 0.f;
  FinalLoadingPercentage = 0.f;
  setLoadingShown(true);
  LoadFirstScene();
  // Raised in the file: ten games started at once on one data directory count ten launches.
  SessionCount = raiseStored(keys::SessionCount) - 1;
  object().setName("AdManager");
}

void AdManager::onFrame() { countLoadingOnItsOwn(); }

}  // namespace game
