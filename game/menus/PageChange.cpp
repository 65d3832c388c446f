/*
 * Queues the leaving page's hide ahead of the arrival, both with the same delay, and starts the
 * fade overlay in between.
 */
#include "game/menus/PageChange.h"

#include "game/common/Page.h"
#include "game/menus/Menupage.h"

namespace game {

void changePage(PageBase& leaving, std::string arrival, std::function<void()> arrive) {
  leaving.callLater("Hidepage", Menupage::kPageChangeSeconds, [&leaving] { leaving.hide(); });
  Menupage::ShowFadeimage();
  leaving.callLater(std::move(arrival), Menupage::kPageChangeSeconds, std::move(arrive));
}

}  // namespace game
