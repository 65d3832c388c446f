/*
 * Eases a camera towards a spot behind and above one car and turns it to look at the car; the
 * per-frame update and snap both go through follow, which differs only in the share of the gap it
 * closes.
 */
#include "packages/carphysics/CarCamera.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace carphysics {

CarCamera* CarCamera::find() { return live_.get(); }

void CarCamera::onCreated() { live_ = this; }

void CarCamera::setPlayerCar(engine::SceneObject* car) {
  car_ = car;
  snap();
}

void CarCamera::snap() { follow(1.f); }

void CarCamera::onAfterFrame() {
  const float dt = engine::time().deltaTime();
  // The share closed depends on elapsed time, not on the frame rate: at rate 6, 0.1 s closes 1 -
  // e^-0.6, about 0.45 of the gap to a still car, in one frame or in several.
  follow(1.f - std::exp(-followRate * dt));
}

void CarCamera::follow(float t) {
  engine::SceneObject* car = car_.get();
  if (!car) return;
  const engine::Transform& target = car->transform();
  glm::vec3 back = target.forward();
  // Flattened so a pitching car does not swing the camera up or down.
  back.y = 0.f;
  back = glm::length(back) > 1e-3f ? glm::normalize(back) : glm::vec3(0.f, 0.f, 1.f);
  const glm::vec3 wanted = target.position() - back * distance + glm::vec3(0.f, height, 0.f);
  const glm::vec3 at = transform().position() + (wanted - transform().position()) * t;
  transform().setPosition(at);
  const glm::vec3 look = target.position() + glm::vec3(0.f, lookHeight, 0.f) - at;
  if (glm::length(look) > 1e-3f) transform().setRotation(glm::quatLookAtLH(glm::normalize(look), glm::vec3(0.f, 1.f, 0.f)));
}

}  // namespace carphysics
