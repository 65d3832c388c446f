/*
 * Picks the feed element for this game and reads its links all or nothing.
 */
#include "game/ads/MenuAdFeed.h"

namespace game {

engine::XmlElement MenuAdFeed::choose(const engine::XmlElement& root, std::string_view appIdentifier, bool landscape) {
  // The game's own element wins outright; nothing missing from it is filled in from the
  // orientation's element.
  if (engine::XmlElement own = root.child(appIdentifier)) return own;
  return root.child(landscape ? "Landscape" : "Portrait");
}

std::vector<FeedFault> MenuAdFeed::read(const engine::XmlElement& element, Links& links) {
  std::vector<FeedFault> faults;
  const std::string name(element.name());
  const auto take = [&](std::string_view attribute, bool required, std::string& into) {
    if (auto text = element.attribute(attribute)) into = std::string(*text);
    else if (required) faults.push_back({element.line(), name, std::string(attribute), "the attribute is missing"});
  };
  // Links gather in a local first, so one fault leaves the caller's links untouched while the
  // remaining attributes are still checked and reported.
  Links read;
  take("mimg", true, read.MenuAdImgLink);
  take("linkto", true, read.MenuAdLinkTo);
  // The exit ad's target is read only with its picture.
  if (element.attribute("Eimg")) {
    take("Eimg", true, read.ExitAdImgLink);
    take("Elinkto", true, read.ExitAdLinkTo);
  }
  if (faults.empty()) links = std::move(read);
  return faults;
}

}  // namespace game
