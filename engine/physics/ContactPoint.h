#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Collider;

// One point where two colliders touch, seen from one of them ("this" side).
struct ContactPoint {
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f};   // unit; points from the other collider towards this one
  float separation = 0.f;  // negative while the two overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

}  // namespace engine
