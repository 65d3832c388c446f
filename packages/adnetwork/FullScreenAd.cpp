/*
 * Forwards loading and showing to the current ad network, which keeps the shared state for its
 * later answers. Destruction goes through Destroy, so an ad that goes out of scope leaves the
 * screen and its handlers hear nothing more.
 */
#include "packages/adnetwork/FullScreenAd.h"

#include "packages/adnetwork/TestAdNetwork.h"

namespace adnetwork {

FullScreenAd::FullScreenAd(AdKind kind, std::string adUnitId)
    : state_(std::make_shared<AdState>(kind, std::move(adUnitId), TestAdNetwork::nextAdId())) {}

FullScreenAd::~FullScreenAd() { Destroy(); }

void FullScreenAd::LoadAd(const AdRequest& /*request*/) {
  if (TestAdNetwork* network = TestAdNetwork::reach("load an ad")) network->load(state_);
}

void FullScreenAd::Show() {
  if (TestAdNetwork* network = TestAdNetwork::reach("show an ad")) network->show(state_);
}

void FullScreenAd::Destroy() { TestAdNetwork::destroy(*state_); }

}  // namespace adnetwork
