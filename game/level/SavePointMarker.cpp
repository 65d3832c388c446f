/*
 * Builds the save point banner and hides it again after a fixed time.
 */
#include "game/level/SavePointMarker.h"

#include "engine/scene/SceneObject.h"
#include "game/common/UiKit.h"
#include "game/level/HudBanner.h"
#include "game/level/UIcontrols.h"

namespace game {

void SavePointMarker::onPageShown() {
  // Without this, a marker shown again after 1.5 s would be hidden 0.5 s later by the first call.
  cancelCalls("Hide");
  callLater("Hide", kShownSeconds, [this] { hide(); });
}

SavePointMarker& SavePointMarker::build(engine::SceneObject& screen, UIcontrols& level) {
  auto& page = ui::page<SavePointMarker>(screen);
  HudBanner::build(page.object(), "SAVE POINT REACHED", Icon::Check, look::kCyan);
  level.savepointobj = &page.object();
  return page;
}

}  // namespace game
