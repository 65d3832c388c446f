#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "packages/adnetwork/AdTypes.h"

namespace adnetwork {

// A test banner on screen: a standard banner (320 x 50, drawn 640 x 100 in the 1280 x 720
// reference) along the bottom or top edge, over the game's pages and under a full-screen
// ad. Pressing it answers as a banner press does. It lives on an object of its own, kept
// across scene loads, and is shown and hidden as the banner is.
class TestBannerBar : public engine::Component {
 public:
  static constexpr int kSortOrder = 29000;

  static TestBannerBar& open(const std::string& unitId, AdPosition position, std::function<void()> pressed);

  // Bound to the bar.
  void Press();

 private:
  std::function<void()> pressed_;
};

}  // namespace adnetwork
