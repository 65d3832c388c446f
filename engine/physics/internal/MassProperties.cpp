/*
 * Sums volume-weighted collider parts into a body's centre of mass and diagonal inertia.
 */
#include "engine/physics/internal/MassProperties.h"

#include <glm/mat3x3.hpp>

namespace engine::physics_detail {

glm::vec3 centroidOf(std::span<const MassPart> parts) {
  float total = 0.f;
  glm::vec3 sum(0.f);
  for (const MassPart& p : parts) {
    total += p.volume;
    sum += p.position * p.volume;
  }
  return total > 0.f ? sum / total : glm::vec3(0.f);
}

glm::vec3 inertiaOf(std::span<const MassPart> parts, float mass, const glm::vec3& com) {
  float total = 0.f;
  for (const MassPart& p : parts) total += p.volume;
  // A solid ball has 0.4 × mass × radius², which is 0.1 × mass at half a metre.
  if (parts.empty() || total <= 0.f) return glm::vec3(0.1f * mass);
  glm::mat3 tensor(0.f);
  for (const MassPart& p : parts) {
    // With a mass of 10 and volumes 1 and 3, the parts get 2.5 and 7.5.
    const float m = mass * p.volume / total;
    const glm::mat3 r = glm::mat3_cast(p.rotation);
    const glm::mat3 own = r * glm::mat3(m * p.inertiaPerKg.x, 0, 0, 0, m * p.inertiaPerKg.y, 0, 0, 0,
                                        m * p.inertiaPerKg.z) * glm::transpose(r);
    const glm::vec3 d = p.position - com;
    // Parallel axes: m (|d|² I - d dᵀ).
    const glm::mat3 shift = m * (glm::dot(d, d) * glm::mat3(1.f) - glm::outerProduct(d, d));
    tensor += own + shift;
  }
  // Only the diagonal is returned; the tensor's cross terms are dropped.
  return {tensor[0][0], tensor[1][1], tensor[2][2]};
}

}  // namespace engine::physics_detail
