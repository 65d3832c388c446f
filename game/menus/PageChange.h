#pragma once

#include <functional>
#include <string>

namespace game {

class PageBase;

// A page change of the menu scene: the leaving page hides itself 0.5 s later, the fade
// overlay shows at once, and `arrive` (the next page's show operation, named `arrival` as
// the delayed call) runs 0.5 s later, so both pages are on screen for a moment under the
// fade. Both steps are delayed calls of the leaving page.
void changePage(PageBase& leaving, std::string arrival, std::function<void()> arrive);

}  // namespace game
