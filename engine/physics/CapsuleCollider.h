#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule: a cylinder with half-sphere caps. `height` runs end to end, caps included,
// along `axis` (0 x, 1 y, 2 z); a height below twice the radius makes it a sphere.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(float radius, float height, int axis = 1) : radius_(radius), height_(height), axis_(axis) {}

  float radius() const { return radius_; }
  void setRadius(float radius) { changeShape(radius_, radius); }
  float height() const { return height_; }
  void setHeight(float height) { changeShape(height_, height); }
  int axis() const { return axis_; }
  void setAxis(int axis) { changeShape(axis_, axis); }
  const glm::vec3& center() const { return center_; }
  void setCenter(const glm::vec3& center) { changeShape(center_, center); }

  ColliderShape shape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.f;
  int axis_ = 1;
  glm::vec3 center_{0.f};
};

}  // namespace engine
