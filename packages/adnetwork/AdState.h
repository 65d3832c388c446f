#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "packages/adnetwork/AdEvent.h"
#include "packages/adnetwork/AdKind.h"
#include "packages/adnetwork/AdTypes.h"

namespace adnetwork {

// What an ad object and the network share: its kind and unit, where it stands, and its
// events, which the network raises on its thread. The ad object's handle keeps it; the
// network's pending answers keep it too, so an answer never reaches freed memory.
struct AdState {
  enum class Stage { Fresh, Loading, Loaded, Failed, Showing, Used, Destroyed };

  AdState(AdKind kind, std::string unitId, std::uint64_t id) : kind(kind), unitId(std::move(unitId)), id(id) {}

  const AdKind kind;
  const std::string unitId;
  const std::uint64_t id;  // the network's number for it, in the order made
  std::atomic<Stage> stage{Stage::Fresh};
  bool bannerShown = false;  // the banner is on screen (main thread)

  AdEvent<> loaded;
  AdEvent<const AdError&> failedToLoad;
  AdEvent<> opening;
  AdEvent<> closed;
  AdEvent<const AdError&> failedToShow;  // full-screen ads
  AdEvent<const Reward&> earnedReward;   // rewarded videos

  bool destroyed() const { return stage == Stage::Destroyed; }
  // Drops every handler: nothing more reaches whoever subscribed.
  void clearHandlers() {
    loaded.clear();
    failedToLoad.clear();
    opening.clear();
    closed.clear();
    failedToShow.clear();
    earnedReward.clear();
  }
};

}  // namespace adnetwork
