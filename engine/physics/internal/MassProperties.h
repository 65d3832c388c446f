#pragma once

// Private to the physics layer: a body's centre of mass and inertia from its colliders.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <span>

namespace engine::physics_detail {

// One solid collider of a body, in the body object's local frame.
struct MassPart {
  glm::vec3 position{0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
  float volume = 0.f;
  glm::vec3 inertiaPerKg{0.f};
};

// The middle of the parts weighted by volume (the origin when there are none).
glm::vec3 centroidOf(std::span<const MassPart> parts);
// The diagonal of the body's inertia tensor about `com` in the object's axes, with the
// mass shared among the parts by volume. A body without parts gets that of a ball of
// half a metre.
glm::vec3 inertiaOf(std::span<const MassPart> parts, float mass, const glm::vec3& com);

}  // namespace engine::physics_detail
