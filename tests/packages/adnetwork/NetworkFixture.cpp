/*
 * Records what ads raise as short strings, so a test can compare a whole sequence in order. Each
 * public overload hooks lambdas onto one kind of ad, and every lambda ends in the same recorder.
 * That recorder and the readers share a mutex, because events can come from the network's thread
 * while the test reads on its own. The lambdas hold the recorder's address, so it has to be alive
 * whenever a subscribed ad raises something. The fixture's filter reads the engine's event log
 * instead, which gives a second view of the same run.
 */
#include "tests/packages/adnetwork/NetworkFixture.h"

namespace adnetwork_testing {

void Answers::add(std::string what) {
  std::lock_guard lock(mutex_);
  // The flag only ever goes from true to false: one call from another thread marks the whole
  // recording.
  allOnWorker_ &= network_.worker().onWorker();
  seen_.push_back(std::move(what));
}

void Answers::subscribe(adnetwork::FullScreenAd&, adnetwork::AdEvent<>& loaded,
                        adnetwork::AdEvent<const adnetwork::AdError&>& failed, adnetwork::AdEvent<>& opening,
                        adnetwork::AdEvent<>& closed) {
  loaded += [this] { add("loaded"); };
  failed += [this](const adnetwork::AdError& e) {
    // Gives for example "failed to load: 3 No fill."; the banner overload leaves the number out.
    add("failed to load: " + std::to_string(int(e.code)) + " " + e.message);
  };
  opening += [this] { add("opening"); };
  closed += [this] { add("closed"); };
}

void Answers::subscribe(adnetwork::InterstitialAd& ad) {
  subscribe(ad, ad.OnAdLoaded, ad.OnAdFailedToLoad, ad.OnAdOpening, ad.OnAdClosed);
}

void Answers::subscribe(adnetwork::RewardedAd& ad) {
  subscribe(ad, ad.OnAdLoaded, ad.OnAdFailedToLoad, ad.OnAdOpening, ad.OnAdClosed);
  ad.OnAdFailedToShow += [this](const adnetwork::AdError& e) { add("failed to show: " + e.message); };
  ad.OnUserEarnedReward += [this](const adnetwork::Reward& r) { add("reward " + r.type); };
}

void Answers::subscribe(adnetwork::BannerView& banner) {
  banner.OnAdLoaded += [this] { add("loaded"); };
  banner.OnAdFailedToLoad += [this](const adnetwork::AdError& e) { add("failed to load: " + e.message); };
  banner.OnAdOpening += [this] { add("opening"); };
  banner.OnAdClosed += [this] { add("closed"); };
}

std::vector<std::string> Answers::seen() const {
  std::lock_guard lock(mutex_);
  return seen_;
}

bool Answers::allOnNetworkThread() const {
  std::lock_guard lock(mutex_);
  return allOnWorker_;
}

std::vector<std::string> NetworkFixture::adEvents() const {
  std::vector<std::string> out;
  for (const auto& e : events)
    if (e.ev.starts_with("ad.")) out.push_back(e.ev + " " + e.text("kind"));
  return out;
}

}  // namespace adnetwork_testing
