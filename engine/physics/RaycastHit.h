#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class RigidBody;

// The nearest thing a ray cast or sweep met.
struct RaycastHit {
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f};  // unit, facing back along the cast
  float distance = 0.f;   // along the cast, from its start
  Collider* collider = nullptr;
  RigidBody* rigidBody = nullptr;  // the collider's body, when it has one
};

}  // namespace engine
