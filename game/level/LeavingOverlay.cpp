/*
 * Wraps the loading screen in a page that starts hidden, and stores its object in the run
 * controller.
 */
#include "game/level/LeavingOverlay.h"

#include "game/common/UiKit.h"
#include "game/level/LoadingScreen.h"
#include "game/level/UIcontrols.h"

namespace game {

LeavingOverlay& LeavingOverlay::build(engine::SceneObject& screen, UIcontrols& level) {
  auto& page = ui::page<LeavingOverlay>(screen);
  LoadingScreen::build(page.object());
  level.Loadingset = &page.object();
  return page;
}

}  // namespace game
