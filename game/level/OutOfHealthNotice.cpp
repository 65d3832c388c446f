/*
 * Builds a red banner with a wrench on a hidden page and gives that page to the run controller,
 * which decides when it appears.
 */
#include "game/level/OutOfHealthNotice.h"

#include "game/common/UiKit.h"
#include "game/level/HudBanner.h"
#include "game/level/UIcontrols.h"

namespace game {

OutOfHealthNotice& OutOfHealthNotice::build(engine::SceneObject& screen, UIcontrols& level) {
  auto& page = ui::page<OutOfHealthNotice>(screen);
  HudBanner::build(page.object(), "OUT OF HEALTH!", Icon::Wrench, look::kRed);
  level.OutOfHealthObj = &page.object();
  return page;
}

}  // namespace game
