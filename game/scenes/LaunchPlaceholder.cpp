/*
 * Loads scene 1, the menu, waitSeconds after the component's first run.
 */
#include "game/scenes/LaunchPlaceholder.h"

#include "engine/scene/SceneManager.h"

namespace game {

void LaunchPlaceholder::onFirstRun() {
  callLater("OpenMenu", waitSeconds, [] { engine::scenes().load(1); });
}

}  // namespace game
