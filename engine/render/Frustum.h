#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The six planes of what a camera sees, taken from its view-projection matrix, to skip
// meshes that are wholly outside.
class Frustum {
 public:
  explicit Frustum(const glm::mat4& viewProjection);
  // False only when the sphere is certainly outside.
  bool intersectsSphere(const glm::vec3& centre, float radius) const;

 private:
  std::array<glm::vec4, 6> planes_;  // xyz: inward normal, w: offset
};

}  // namespace engine
