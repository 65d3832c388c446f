#pragma once

#include <string_view>
#include <vector>

#include "engine/net/XmlDocument.h"
#include "game/ads/FeedFault.h"
#include "game/ads/FeedRow.h"

namespace engine {
class Random;
}

namespace game {

class Ad_Configs;

// The common feed ("allcomman.xml", root "GameData") and how it changes the configuration
// asset: element by element in a fixed order, each carrying only attributes. A fault (a
// missing element or attribute, a malformed integer or list, too many flags) stops the
// applying there: what came before stays, everything after keeps its start value. The
// reading still goes on to the end, without applying, so the feed check can list every
// fault.
class CommonFeed {
 public:
  static constexpr std::string_view kRoot = "GameData";

  // What applying the feed does beyond the asset; the feed reader does these, the feed
  // check does none.
  class Effects {
   public:
    virtual ~Effects() = default;
    // The four rotation lists and the priorities are in: the ad manager sets up its rotation.
    virtual void rotationApplied() {}
    // "AdsOn" or "MenuAdOn" is 0: the menu opens at once.
    virtual void openMenuNow() {}
    // The debug switch has been read.
    virtual void debugSwitched(int /*IsOn*/) {}
    // The "moregames" element is there: its switch has been read and the lists cleared.
    virtual void moreGamesCleared(int /*IsMgOn*/) {}
    // The more-games lists are filled (IsMgOn 1): their pictures can be fetched.
    virtual void moreGamesListed() {}
  };

  struct Reading {
    std::vector<FeedRow> rows;      // every value the game reads, in order
    std::vector<FeedFault> faults;  // every fault, in order; the first stopped the applying
    bool complete() const { return faults.empty(); }
  };

  // Applies the feed under `root` (which must be "GameData") to `configs`. `random` draws
  // the gift amounts.
  static Reading apply(const engine::XmlElement& root, Ad_Configs& configs, Effects& effects, engine::Random& random);

  // The elements and attributes of the feed that the game does not read (a misspelt name
  // is one), for the feed check.
  static std::vector<FeedFault> unreadParts(const engine::XmlElement& root);
};

}  // namespace game
