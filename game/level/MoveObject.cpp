#include "game/level/MoveObject.h"

#include "engine/scene/SceneObject.h"
#include "packages/tween/Tweens.h"

namespace game {

void MoveObject::onFirstRun() {
  engine::Transform& t = transform();
  const float startX = t.localPosition().x;
  // Out and back forever is one ping-pong from the stored start, so the legs never drift.
  tween::value(object(), startX, startX + kTravel, speed,
               {.delay = delayTime, .ease = tween::Ease::Linear, .loop = tween::LoopType::PingPong},
               [&t](float x) {
                 glm::vec3 p = t.localPosition();
                 p.x = x;
                 t.setLocalPosition(p);
               });
}

}  // namespace game
