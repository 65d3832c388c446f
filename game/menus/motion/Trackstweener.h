#pragma once

#include "game/menus/motion/ListTweener.h"

namespace game {

// Flies a page's parts in each time the page is shown, sooner than MenuTweener: from
// above after 0.2 s (then the left side), popping in after 0.8 s, from below after 1.2 s,
// from the right after 0.6 s. Hiding the page puts the popped-in parts back at full size,
// so the next showing starts clean.
class Trackstweener : public ListTweener {
 public:
  static constexpr Delays kDelays{.fromAbove = 0.2f, .scale = 0.8f, .fromBelow = 1.2f, .fromRight = 0.6f};

  void onShown() override { flyIn(kDelays); }
  void onHidden() override;
};

}  // namespace game
