#pragma once

#include <optional>
#include <string_view>

namespace adnetwork {

// The three kinds of ad the network serves.
enum class AdKind { Interstitial, Rewarded, Banner };

// "interstitial", "rewarded", "banner": the `kind` of the ad events in the event log and
// the word for it in the `ads` settings.
std::string_view kindName(AdKind kind);
std::optional<AdKind> kindFromName(std::string_view name);

}  // namespace adnetwork
