/*
 * A ball-shaped collider held as a radius and a centre, starting at 0.5 around the origin.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  // Being explicit, it keeps a bare number from turning into a collider unnoticed.
  explicit SphereCollider(float radius, const glm::vec3& center = glm::vec3(0.f)) : radius_(radius), center_(center) {}

  float radius() const { return radius_; }
  void setRadius(float radius) { changeShape(radius_, radius); }
  const glm::vec3& center() const { return center_; }
  void setCenter(const glm::vec3& center) { changeShape(center_, center); }

  ColliderShape shape() const override;

 private:
  float radius_ = 0.5f;
  glm::vec3 center_{0.f};
};

}  // namespace engine
