#pragma once

#include <glm/vec3.hpp>

namespace engine {
struct Collision;
}

namespace carphysics {

// What one collision of the car amounts to.
struct Impact {
  glm::vec3 point{0.f};   // world: the middle of the contact points
  glm::vec3 normal{0.f};  // world, unit: from what was hit towards the car (into the body)
  // m/s: how fast the car met it, along the normal.
  float speed = 0.f;
  // |cos| of the angle between the normal and the relative velocity with its vertical
  // part removed: about 0 for a grazing hit, 1 for a head-on one; 0 when the two did not
  // meet moving sideways at all (a fall straight down).
  float value = 0.f;

  static Impact of(const engine::Collision& collision);
  static float valueOf(const glm::vec3& normal, const glm::vec3& relativeVelocity);
};

}  // namespace carphysics
