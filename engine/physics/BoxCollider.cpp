/*
 * Describes the box to the physics world as a fresh `ColliderShape`, leaving the fields a box does
 * not use at their defaults.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::setSize(const glm::vec3& size) {
  size_ = size;
  shapeChanged();
}

void BoxCollider::setCenter(const glm::vec3& center) {
  center_ = center;
  shapeChanged();
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size_;
  s.center = center_;
  return s;
}

}  // namespace engine
