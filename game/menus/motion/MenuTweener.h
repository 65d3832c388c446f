#pragma once

#include "game/menus/motion/ListTweener.h"

namespace game {

// Flies a page's parts in once, when the page first runs: from above after 1.0 s (then
// the left side), popping in after 1.4 s, from below after 1.2 s, from the right after
// 0.6 s, each list one item after another.
class MenuTweener : public ListTweener {
 public:
  static constexpr Delays kDelays{.fromAbove = 1.0f, .scale = 1.4f, .fromBelow = 1.2f, .fromRight = 0.6f};

  void onFirstRun() override { flyIn(kDelays); }
};

}  // namespace game
