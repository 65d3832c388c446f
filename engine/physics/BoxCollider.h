/*
 * A box collider given by full edge lengths and a local offset, by default a unit cube centred on
 * its object.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.f)) : size_(size), center_(center) {}

  const glm::vec3& size() const { return size_; }
  // Setting an equal value still counts as a shape change.
  void setSize(const glm::vec3& size) { changeShape(size_, size); }
  const glm::vec3& center() const { return center_; }
  void setCenter(const glm::vec3& center) { changeShape(center_, center); }

  ColliderShape shape() const override;

 private:
  glm::vec3 size_{1.f};
  glm::vec3 center_{0.f};
};

}  // namespace engine
