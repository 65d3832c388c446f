#pragma once

#include <string_view>

#include "game/common/Page.h"

namespace game {

// One of the exit popup's three layouts (with a picture in landscape or portrait, or
// without one). Each is a page of the log's "ExitPopUp": whichever shows, the log says
// the exit popup came on screen, and when it left. The exit popup hides the three before
// they are created, so each is created when first shown and must not hide itself then.
class ExitPopUpLayout : public PageBase {
 public:
  ExitPopUpLayout() : PageBase(Starts::Shown) {}
  std::string_view pageName() const override { return "ExitPopUp"; }
};

}  // namespace game
