#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClockedWorker.h"
#include "engine/core/EventLog.h"
#include "engine/core/Random.h"
#include "engine/module/EngineModule.h"
#include "engine/scene/Ref.h"
#include "packages/adnetwork/AdState.h"
#include "packages/adnetwork/MobileAds.h"
#include "packages/adnetwork/NetworkBehaviour.h"

namespace engine {
class Button;
class ModuleHost;
}  // namespace engine

namespace adnetwork {

class TestAdScreen;
class TestBannerBar;

// The ad network of this game's runs: a stand-in for a mobile ad network's service that
// answers as one does. Loads take their time and may find no ad or fail; every answer (a
// load's outcome, the opening, the close, the reward) is raised on the network's own
// thread. A shown interstitial or rewarded video is a real full-screen test ad (a
// labelled card with a close button, a countdown for a video) over the game, whose time
// stands still until it closes; a shown banner is a bar along the bottom of the screen.
//
// It is an engine module: at the start of each frame it lets its thread answer everything
// due by the frame's real time (so a headless run answers on the same frames every time),
// then writes what happened to the event log: `ad.request`, `ad.loaded`, `ad.failed`
// (with the stage, load or show, and the error), `ad.show`, `ad.hide` (a banner),
// `ad.closed` and `ad.reward`, each with its `kind`. The client library's objects
// (InterstitialAd, RewardedAd, BannerView, MobileAds) reach it as the current network.
class TestAdNetwork : public engine::EngineModule {
 public:
  TestAdNetwork(engine::ModuleHost& host, std::uint64_t seed);
  ~TestAdNetwork() override;
  TestAdNetwork(const TestAdNetwork&) = delete;
  TestAdNetwork& operator=(const TestAdNetwork&) = delete;

  static TestAdNetwork* current() { return current_; }
  // The current network; without one, reports that `what` goes nowhere and gives null.
  static TestAdNetwork* reach(std::string_view what);
  static std::uint64_t nextAdId() { return ++lastAdId_; }

  NetworkBehaviour& behaviour() { return behaviour_; }

  // The full-screen ad on screen, if any, and its close button.
  bool fullScreenAdShown() const;
  engine::Button* closeButton() const;
  // The banner bar, when one is on screen.
  bool bannerShown() const;

  // The network's thread (tests advance it by hand to see what it raises).
  engine::ClockedWorker& worker() { return worker_; }

  void onInput() override;

  // What the client library's objects ask (main thread).
  void initialize(std::function<void(const InitializationStatus&)> onComplete);
  void setRequestConfiguration(const RequestConfiguration& configuration) { configuration_ = configuration; }
  const RequestConfiguration& requestConfiguration() const { return configuration_; }
  void load(const std::shared_ptr<AdState>& ad);
  void show(const std::shared_ptr<AdState>& ad);
  void showBanner(const std::shared_ptr<AdState>& banner, AdPosition position);
  void hideBanner(AdState& banner);
  // Marks the ad destroyed, drops its handlers, and takes it off the screen without events.
  static void destroy(AdState& ad);

 private:
  // An event-log line the network's thread has to leave for the main thread to write.
  struct Note {
    std::string ev;
    std::vector<engine::EventField> fields;
  };
  void note(std::string_view ev, const AdState& ad, std::vector<engine::EventField> more = {});
  void writeNotes();
  void failShow(const std::shared_ptr<AdState>& ad, AdError error);
  void closeScreen();
  void rewardEarned();
  void raiseReward(const std::shared_ptr<AdState>& ad);
  void bannerPressed();
  void takeDown(AdState& ad);
  std::optional<AdError> loadOutcome(AdKind kind);

  engine::ModuleHost& host_;
  engine::Random random_;
  NetworkBehaviour behaviour_;
  RequestConfiguration configuration_;

  std::mutex notesMutex_;
  std::vector<Note> notes_;

  std::shared_ptr<AdState> onScreen_;  // the full-screen ad shown
  engine::Ref<TestAdScreen> screen_;
  bool rewardPending_ = false;  // earned, waiting for the close (close-first order)
  std::shared_ptr<AdState> banner_;
  engine::Ref<TestBannerBar> bannerBar_;

  // Last: its thread stops before the rest goes.
  engine::ClockedWorker worker_;

  static inline TestAdNetwork* current_ = nullptr;
  static inline std::atomic<std::uint64_t> lastAdId_{0};
};

}  // namespace adnetwork
