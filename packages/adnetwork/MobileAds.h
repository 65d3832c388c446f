#pragma once

#include <functional>
#include <map>
#include <string>

#include "packages/adnetwork/RequestConfiguration.h"

namespace adnetwork {

// The state of the network's client library once initialised: each ad source it found,
// and whether it is ready.
struct InitializationStatus {
  struct AdapterStatus {
    bool ready = false;
    std::string description;
  };
  std::map<std::string, AdapterStatus> adapters;
};

// The client library as a whole: how requests are made, and initialising it. Loads made
// before the initialisation has completed still work.
class MobileAds {
 public:
  // `onComplete` is called on the network's thread once the library is ready.
  static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
  static void SetRequestConfiguration(const RequestConfiguration& configuration);
  static RequestConfiguration GetRequestConfiguration();
};

}  // namespace adnetwork
