// Remote feeds from random bytes: the XML reader, the common feed applied to a fresh asset
// (reading on past every fault), the parts it does not read, and the menu-ad feed's choice
// and links for every element. Nothing may crash; every fault is a value.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/XmlDocument.h"
#include "game/ads/Ad_Configs.h"
#include "game/ads/CommonFeed.h"
#include "game/ads/FeedNumbers.h"
#include "game/ads/MenuAdFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Log::setStderr(false);
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  game::parseFeedIntegerList(text);
  auto document = engine::XmlDocument::parse(text);
  if (!document) return 0;
  const engine::XmlElement root = document->root();

  game::Ad_Configs configs;
  configs.OnEnable();
  game::CommonFeed::Effects none;
  engine::Random random(1);
  game::CommonFeed::apply(root, configs, none, random);
  game::CommonFeed::unreadParts(root);

  game::MenuAdFeed::choose(root, "com.stuntrider.game", true);
  for (const engine::XmlElement& element : root.children()) {
    game::MenuAdFeed::Links links;
    game::MenuAdFeed::read(element, links);
  }
  return 0;
}
