/*
 * Hands library-wide requests to the current ad network; with none installed, Initialize reports a
 * warning and its callback is not called.
 */
#include "packages/adnetwork/MobileAds.h"

#include "packages/adnetwork/TestAdNetwork.h"

namespace adnetwork {

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  if (TestAdNetwork* network = TestAdNetwork::reach("initialise")) network->initialize(std::move(onComplete));
}

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
  if (TestAdNetwork* network = TestAdNetwork::reach("configure requests"))
    network->setRequestConfiguration(configuration);
}

// Uses current() rather than reach(), so reading without a network is silent and gives the
// defaults.
RequestConfiguration MobileAds::GetRequestConfiguration() {
  TestAdNetwork* network = TestAdNetwork::current();
  return network ? network->requestConfiguration() : RequestConfiguration{};
}

}  // namespace adnetwork
