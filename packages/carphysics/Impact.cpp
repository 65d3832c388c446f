/*
 * Boils a collision's contacts down to one point, one unit normal, a closing speed and a head-on
 * measure between 0 and 1.
 */
#include "packages/carphysics/Impact.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/Collision.h"

namespace carphysics {

float Impact::valueOf(const glm::vec3& normal, const glm::vec3& relativeVelocity) {
  const glm::vec3 flat(relativeVelocity.x, 0.f, relativeVelocity.z);
  const float flatLength = glm::length(flat), normalLength = glm::length(normal);
  if (flatLength < 1e-4f || normalLength < 1e-6f) return 0.f;
  // Absolute, so the normal may point either way: velocity (3, -5, 4) against normal (0, 0, -1)
  // flattens to (0.6, 0, 0.8) and gives 0.8.
  return std::fabs(glm::dot(normal / normalLength, flat / flatLength));
}

Impact Impact::of(const engine::Collision& collision) {
  Impact impact;
  const auto contacts = collision.contacts();
  if (contacts.empty()) return impact;
  glm::vec3 normal(0.f);
  for (const engine::ContactPoint& c : contacts) {
    impact.point += c.point;
    normal += c.normal;
  }
  impact.point /= float(contacts.size());
  const float length = glm::length(normal);
  // Opposing contact normals can cancel out to nearly zero, which cannot be normalised, so the
  // first contact's normal stands in.
  impact.normal = length > 1e-6f ? normal / length : contacts.front().normal;
  impact.speed = std::fabs(glm::dot(collision.relativeVelocity, impact.normal));
  impact.value = valueOf(impact.normal, collision.relativeVelocity);
  return impact;
}

}  // namespace carphysics
