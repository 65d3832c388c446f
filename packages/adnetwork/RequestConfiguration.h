#pragma once

#include <string>
#include <vector>

namespace adnetwork {

// How every request of the run is made: whether it asks for child-directed treatment, and
// which devices get test ads. The emulator's marker is kSimulator.
struct RequestConfiguration {
  enum class TagForChildDirectedTreatment { Unspecified, True, False };
  static constexpr const char* kSimulator = "SIMULATOR";

  TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
  std::vector<std::string> testDeviceIds;
};

}  // namespace adnetwork
