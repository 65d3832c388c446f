/*
 * Describes the sphere by copying its radius and centre as they stand, with no range check and no
 * scaling here.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void SphereCollider::setCenter(const glm::vec3& center) {
  center_ = center;
  shapeChanged();
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.radius = radius_;
  s.center = center_;
  return s;
}

}  // namespace engine
