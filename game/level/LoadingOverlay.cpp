/*
 * Puts the shared loading look on a page of its own and hands that page to the run controller,
 * which can then hide it.
 */
#include "game/level/LoadingOverlay.h"

#include "game/common/UiKit.h"
#include "game/level/LoadingScreen.h"
#include "game/level/UIcontrols.h"

namespace game {

LoadingOverlay& LoadingOverlay::build(engine::SceneObject& screen, UIcontrols& level) {
  auto& page = ui::page<LoadingOverlay>(screen);
  LoadingScreen::build(page.object());
  level.LoadingObj = &page.object();
  return page;
}

}  // namespace game
