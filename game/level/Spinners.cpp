#include "game/level/Spinners.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace game {

namespace {

constexpr glm::vec3 kX(1.f, 0.f, 0.f);
constexpr glm::vec3 kY(0.f, 1.f, 0.f);
constexpr glm::vec3 kZ(0.f, 0.f, 1.f);

float frameSeconds() { return engine::time().deltaTime(); }

// A turn of nothing (a paused game, a speed of 0) leaves the pose untouched, so the physics
// world does not take a still prop for a moved one.
void turn(engine::Transform& t, const glm::vec3& axis, float degrees, engine::Space space) {
  if (degrees != 0.f) t.rotateAround(axis, degrees, space);
}
void turn(engine::Transform& t, const glm::vec3& eulerDegrees) {
  if (eulerDegrees != glm::vec3(0.f)) t.rotate(eulerDegrees, engine::Space::Local);
}

}  // namespace

void RotateScript::onFrame() {
  if (VAl == glm::vec3(0.f))
    turn(transform(), kY, 50.f * counterwise * frameSeconds(), engine::Space::Local);
  else
    turn(transform(), VAl * frameSeconds());
}

void Rotateobject::onShown() { sign_ = direction == Direction::clockwise ? 1.f : -1.f; }

void Rotateobject::onFrame() { turn(transform(), kZ, sign_ * speed * frameSeconds(), engine::Space::Local); }

void RotateObject::onFrame() {
  turn(transform(), mb_ZAxis ? kZ : kY, RoteationSpeed * frameSeconds(), engine::Space::Local);
}

void RotateObjectDirections::onFrame() {
  const float degrees = RoteationSpeed * frameSeconds();
  if (X) turn(transform(), kX, degrees, engine::Space::Local);
  if (Y) turn(transform(), kY, degrees, engine::Space::Local);
  if (Z) turn(transform(), kZ, degrees, engine::Space::World);
}

void ObjectRotateTo::onFrame() {
  turn(transform(), glm::vec3(xSpeed, ySpeed, zSpeed) * frameSeconds());
}

}  // namespace game
