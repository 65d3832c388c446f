#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/XmlDocument.h"
#include "game/ads/FeedFault.h"

namespace game {

// The menu-ad feed (one file per publisher and game category, root "games"): for each
// game, by its application identifier, or for an orientation ("Landscape", "Portrait"),
// the menu-ad and exit-ad pictures and where a tap on them leads.
class MenuAdFeed {
 public:
  static constexpr std::string_view kRoot = "games";

  struct Links {
    std::string MenuAdImgLink;  // "mimg", required
    std::string MenuAdLinkTo;   // "linkto", required
    std::string ExitAdImgLink;  // "Eimg", optional
    std::string ExitAdLinkTo;   // "Elinkto", required with "Eimg"
  };

  // The element this game reads: the one named after its application identifier, else
  // the one of its orientation; none when neither exists.
  static engine::XmlElement choose(const engine::XmlElement& root, std::string_view appIdentifier, bool landscape);
  // The links of one element, or the faults that make the game take none of them.
  static std::vector<FeedFault> read(const engine::XmlElement& element, Links& links);
};

}  // namespace game
