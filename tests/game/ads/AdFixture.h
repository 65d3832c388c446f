#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdController.h"
#include "game/ads/MenuAdPage.h"
#include "game/ads/RatePage.h"
#include "game/ads/SharePage.h"
#include "game/ads/XMLReader.h"
#include "game/menus/WatchToUnlockPopUp.h"
#include "game/rewards/GiftBoxPopUp.h"
#include "game/rewards/ToastHandler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempSettingsStore.h"

namespace ads_testing {

// An ad network adapter that records what the ad manager asks of it. Ads are "loaded" when
// the test says so; a shown one is used up. It can be told to throw on requests. It talks
// to no ad network (the real adapter's tests are AdControllerTest).
class FakeAdNetwork : public game::AdController {
 public:
  void onFirstRun() override {}

  std::vector<std::string> calls;
  bool interstitialLoaded = false;
  bool rewardedLoaded = false;
  bool throwOnRequest = false;

  void RequestAdmobInterstitial() override { request("RequestAdmobInterstitial"); }
  bool ShowAdmobInterstitial() override { return show("ShowAdmobInterstitial", interstitialLoaded); }
  void RequestAdmobRewardedAd() override { request("RequestAdmobRewardedAd"); }
  bool ShowAdmobRewardedAd() override { return show("ShowAdmobRewardedAd", rewardedLoaded); }
  void RequestAdmobBanner() override { request("RequestAdmobBanner"); }
  void ShowAdmobBannerAd() override {
    calls.push_back("ShowAdmobBannerAd");
    IsShowingAdmobBannerAd = true;
  }
  void HideAdmobBannerAd() override {
    calls.push_back("HideAdmobBannerAd");
    IsShowingAdmobBannerAd = false;
  }

  int count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }

 private:
  void request(const char* what) {
    calls.push_back(what);
    if (throwOnRequest) throw std::runtime_error("no fill today");
  }
  bool show(const char* what, bool& loaded) {
    calls.push_back(what);
    return std::exchange(loaded, false);
  }
};

// A popup of class P that counts how often it was opened (and shows itself, as the real
// ones do). Being a P, it is P's live instance.
template <class P>
class FakePopup : public P {
 public:
  int opened = 0;
  void Open() override {
    ++opened;
    this->show();
  }
};

class FakeToast : public game::ToastHandler {
 public:
  std::vector<std::string> shown;
  void ShowToast(std::string_view msg) override { shown.emplace_back(msg); }
};

// The feed reader without its fetching: a test sets `IsXmlDataLoaded` as the feeds would.
class QuietFeedReader : public game::XMLReader {
 public:
  void onFirstRun() override {}
};

// A page of the menu or level scene that asks for rewarded videos.
class VideoPage : public engine::Component {};

// The launch scene by hand: the ad manager on a kept object with a fresh asset (reset as on
// loading), the fake adapter, the popups, the toast and the feed reader beside it. The
// manager starts as if the menu had already been opened, so no launch sequence runs unless
// a test asks for one.
class AdFixture : public testing_support::EngineFixture {
 protected:
  testing_support::TempSettingsStore temp;
  testing_support::LogCapture log;
  game::AdManager* manager = nullptr;
  FakeAdNetwork* network = nullptr;
  FakeToast* toast = nullptr;
  game::XMLReader* feed = nullptr;
  FakePopup<game::MenuAdPage>* menuAd = nullptr;
  FakePopup<game::RatePage>* rate = nullptr;
  FakePopup<game::SharePage>* share = nullptr;
  FakePopup<game::GiftBoxPopUp>* giftBox = nullptr;
  FakePopup<game::WatchToUnlockPopUp>* watchToUnlock = nullptr;

  // Set before launch(): runs on the manager before its created hook (its scene settings).
  std::function<void(game::AdManager&)> beforeCreated;
  // Whether the launch scene has the fake ad network adapter.
  bool withNetwork = true;
  // Whether the launch scene has the recording stand-ins of the menu ad, rate and share
  // popups (a test of the real ones builds them with alsoBuild).
  bool withPopupStandIns = true;
  // Whether the launch scene has the real feed reader (XMLReader) instead of a stand-in.
  bool withFeedReader = false;
  game::XMLReader* reader = nullptr;
  // Set before launch(): builds more of the launch scene under the kept object.
  std::function<void(engine::SceneObject& root)> alsoBuild;

  ~AdFixture() override { engine::Log::setEnabled(false); }

  game::Ad_Configs& configs() { return *manager->M_Ad_Configs; }

  // `tweak` changes the asset after its reset, as the feed would, before the manager is made.
  game::AdManager& launch(const std::function<void(game::Ad_Configs&)>& tweak = {}, bool withLaunchSequence = false);
  // Runs the first frame, in which the manager first runs.
  void start() { runFrames(1); }

  // The reasons of the `ad.skip` events of `kind` since the last clearEvents().
  std::vector<std::string> skips(const std::string& kind) const;
  std::vector<std::string> reported(std::string_view ev, const std::string& field) const;
  void clearEvents() { events.clear(); }

  // A downloaded picture, for the ad manager's picture slots, which only test for presence.
  static std::shared_ptr<engine::Texture> fakePicture();

  // Runs frames of 0.1 s until `seconds` of game time have passed (time scale 1).
  void advance(double seconds) { runSeconds(seconds, 0.1f); }
};

}  // namespace ads_testing
