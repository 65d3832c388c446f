#include "engine/physics/CapsuleCollider.h"

namespace engine {

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  shapeChanged();
}

void CapsuleCollider::setAxis(int axis) {
  axis_ = axis;
  shapeChanged();
}

void CapsuleCollider::setCenter(const glm::vec3& center) {
  center_ = center;
  shapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius_;
  s.height = height_;
  s.axis = axis_;
  s.center = center_;
  return s;
}

}  // namespace engine
