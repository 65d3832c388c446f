#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "packages/adnetwork/BannerView.h"
#include "packages/adnetwork/InterstitialAd.h"
#include "packages/adnetwork/RewardedAd.h"
#include "packages/adnetwork/TestAdNetwork.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace adnetwork_testing {

// What an ad object raised, in order, and whether every one came on the network's thread.
class Answers {
 public:
  explicit Answers(adnetwork::TestAdNetwork& network) : network_(network) {}

  void subscribe(adnetwork::FullScreenAd& ad, adnetwork::AdEvent<>& loaded,
                 adnetwork::AdEvent<const adnetwork::AdError&>& failed, adnetwork::AdEvent<>& opening,
                 adnetwork::AdEvent<>& closed);
  void subscribe(adnetwork::InterstitialAd& ad);
  void subscribe(adnetwork::RewardedAd& ad);
  void subscribe(adnetwork::BannerView& banner);

  std::vector<std::string> seen() const;
  bool allOnNetworkThread() const;

 private:
  void add(std::string what);
  adnetwork::TestAdNetwork& network_;
  mutable std::mutex mutex_;
  std::vector<std::string> seen_;
  bool allOnWorker_ = true;
};

// An engine with the test ad network; ads are made by the tests.
class NetworkFixture : public testing_support::EngineFixture {
 protected:
  testing_support::LogCapture log;
  adnetwork::TestAdNetwork& network = engine.addModule<adnetwork::TestAdNetwork>(engine, 7);
  Answers answers{network};

  // The `kind` of each ad event of the log, as "ev kind", in order.
  std::vector<std::string> adEvents() const;
};

}  // namespace adnetwork_testing
