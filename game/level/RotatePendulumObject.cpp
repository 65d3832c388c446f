#include "game/level/RotatePendulumObject.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"
#include "packages/tween/Tweens.h"

namespace game {

glm::vec3 axisVector(RotationAxis axis) {
  glm::vec3 v(0.f);
  v[int(axis)] = 1.f;
  return v;
}

void RotatePendulumObject::onFirstRun() {
  if (r_type != Typee::Pendulum) return;
  // The swing is an angle about the axis from the pose it had when first run, so the
  // other angles stay as they were and no Euler angle wraps mid-swing.
  engine::Transform& t = transform();
  const glm::quat rest = t.localRotation();
  const glm::vec3 about = axisVector(axis);
  const auto setAngle = [&t, rest, about](float degrees) {
    t.setLocalRotation(rest * glm::angleAxis(glm::radians(degrees), about));
  };
  setAngle(-pendulum_dist);
  tween::value(object(), -pendulum_dist, pendulum_dist, pendumum_time,
               {.ease = tween::Ease::EaseInOutSine, .loop = tween::LoopType::PingPong}, setAngle);
}

void RotatePendulumObject::onFrame() {
  if (r_type == Typee::Rotation && speed != 0.f) transform().rotateAround(axisVector(axis), speed, engine::Space::Local);
}

}  // namespace game
