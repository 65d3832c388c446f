#include "game/menus/motion/MoveTweenAnim.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "packages/tween/Tweens.h"

namespace game {

void MoveTweenAnim::onShown() {
  engine::Transform& t = transform();
  if (_InitialPosition == glm::vec3(0.f)) _InitialPosition = t.localPosition();
  tween::stop(object());
  t.setLocalPosition(_InitialPosition);

  const glm::vec3 world = t.position();
  tween::Axes start;
  switch (_moveMode) {
    case eMOVE_MODE::Up: start.y = world.y + defaultValue; break;
    case eMOVE_MODE::Down: start.y = world.y - defaultValue; break;
    case eMOVE_MODE::Left: start.x = world.x - defaultValue; break;
    case eMOVE_MODE::Right: start.x = world.x + defaultValue; break;
    default: return;  // a mode the scene mistyped: the object stays at rest
  }
  // A part of the user interface takes the coordinate in its parent's frame.
  const bool ui = object().get<engine::RectLayout>() != nullptr;
  tween::moveFrom(object(), start, moveTime,
                  {.delay = moveDelay, .ease = tweenType, .space = ui ? engine::Space::Local : engine::Space::World});
}

}  // namespace game
