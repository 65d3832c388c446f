/*
 * Starts one linear tween from the object's present rotation to the set angles.
 */
#include "game/level/RotateAngle.h"

#include "engine/scene/SceneObject.h"
#include "packages/tween/Tweens.h"

namespace game {

void RotateAngle::RotateObj() {
  tween::rotateTo(object(), {angleX, angleY, angleZ}, timeValue, {.ease = tween::Ease::Linear});
}

}  // namespace game
