#pragma once

#include <string>
#include <vector>

#include "packages/adnetwork/AdKind.h"

namespace adnetwork {

// How the test ad network answers during a run, per kind of ad. Set for the run from the
// command line (`--ads "rewarded fill 0"`) and changed by the script's `ads` lines, in the
// same words (docs/SCRIPTS.md).
struct NetworkBehaviour {
  enum class Failure { None, Load, Show };
  enum class RewardOrder { RewardFirst, CloseFirst };

  struct Kind {
    float fill = 1.f;          // the chance that a load finds an ad (0..1); one that does not fails with "No fill"
    float loadSeconds = 1.f;   // real seconds from a load to its answer
    Failure failure = Failure::None;  // every load fails (a network error) or every show fails
  };

  Kind interstitial;
  Kind rewarded{.loadSeconds = 1.5f};
  Kind banner{.loadSeconds = 0.5f};
  float videoSeconds = 5.f;  // how long a rewarded video plays before it pays (real seconds)
  RewardOrder rewardOrder = RewardOrder::RewardFirst;  // of the reward and the close events
  float initSeconds = 0.2f;  // from initialising to its completion

  Kind& of(AdKind kind);
  const Kind& of(AdKind kind) const;

  // Applies one setting given in words ("rewarded", "fill", "0"); "" when done, else what
  // was wrong, naming the words that would have been right.
  std::string apply(const std::vector<std::string>& words);

  static constexpr const char* kUsage =
      "interstitial|rewarded|banner fill 0..1 | KIND load SECONDS | KIND fail load|show|none | "
      "rewarded order reward-first|close-first | rewarded length SECONDS";
};

}  // namespace adnetwork
