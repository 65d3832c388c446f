/*
 * Packs the capsule's numbers into a `ColliderShape` unaltered: a height below twice the radius is
 * passed on as is.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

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
