/*
 * Each showing schedules its own delayed hide of the object.
 */
#include "game/level/Disableit.h"

#include "engine/scene/SceneObject.h"

namespace game {

void Disableit::onShown() {
  callLater("Disableit", timetodisable, [this] { object().hide(); });
}

}  // namespace game
