/*
 * Switches full screen off, then on again after kDelay, and writes the flag only in that second
 * step, so a launch that ends earlier repeats both next time.
 */
#include "game/menus/FullScreenController.h"

#include "engine/device/Device.h"
#include "game/common/PersistedKeys.h"

namespace game {

void FullScreenController::onCreated() {
  if (readStored(keys::EnableFullScreen) != 0) return;
  engine::device().setFullScreen(false);
  callLater("ShowFullScreen", kDelay, [this] { ShowFullScreen(); });
}

void FullScreenController::ShowFullScreen() {
  engine::device().setFullScreen(true);
  writeStored(keys::EnableFullScreen, 1);
}

}  // namespace game
