#pragma once

#include <string>

namespace adnetwork {

// The small values of the ad network's client library.

// What a load asks for. The game asks plainly, with no targeting.
struct AdRequest {};

// Why a load or a show failed.
struct AdError {
  enum Code : int {
    Internal = 0,
    InvalidRequest = 1,
    NetworkError = 2,
    NoFill = 3,
    NotReady = 4,      // shown before it had loaded
    AlreadyShown = 5,  // an ad object shows once
    ShowFailed = 6,
  };
  Code code = Internal;
  std::string message;
};

// What a rewarded video pays when watched to its end.
struct Reward {
  std::string type = "coins";
  double amount = 1.0;
};

// Banner sizes and places.
enum class AdSize { Banner };  // the standard banner, 320 x 50 density-independent pixels
enum class AdPosition { Bottom, Top };

}  // namespace adnetwork
