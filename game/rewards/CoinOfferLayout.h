#pragma once

#include <string_view>

#include "engine/input/Operation.h"

namespace engine {
class Button;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace game {

class CoinBurst;

// The layout the coin popups share (the daily gift, the offline earnings, the coins-added
// popup): over a dimmed screen, a panel with a title, a line of text, a gold coin and the
// amount, the claim-twice-by-video button above the plain claim, the coin burst over the
// panel, and a close button when the popup has one.
struct CoinOfferLayout {
  std::string_view title;
  std::string_view text;
  engine::Operation claimDouble;
  engine::Operation claim;
  engine::Operation close{};  // no close button when it calls nothing
};

struct CoinOfferParts {
  engine::SceneObject& popUp;     // the panel, which slides in
  engine::TextLabel& text;
  engine::TextLabel& amount;
  engine::Button& claimDouble;
  engine::Button& claim;
  engine::Button* close;          // null without one
  CoinBurst& effect;              // hidden
};

// Builds it on `page` (the popup's root object).
CoinOfferParts buildCoinOffer(engine::SceneObject& page, const CoinOfferLayout& layout);

// A gold coin and a large gold amount beside it, together about the middle of `panel`, `y`
// above it; returns the amount's label.
engine::TextLabel& coinAmount(engine::SceneObject& panel, float y);

}  // namespace game
