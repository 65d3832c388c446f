#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <span>

#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

// What a component is told when its object's collider starts touching another one. Each
// side gets its own copy, seen from that side.
struct Collision {
  static constexpr int kMaxContacts = 4;

  Collider* collider = nullptr;      // the other side
  RigidBody* rigidBody = nullptr;    // the other side's body, when it has one
  Collider* thisCollider = nullptr;  // ours
  // Velocity of this side minus the other's at the first contact point, taken before
  // the step that brought them together (so a hit that stops dead still has its speed).
  glm::vec3 relativeVelocity{0.f};
  // Total impulse the solver pushed this side with in that step (newton-seconds).
  glm::vec3 impulse{0.f};
  std::array<ContactPoint, kMaxContacts> contactPoints{};
  int contactCount = 0;

  std::span<const ContactPoint> contacts() const { return {contactPoints.data(), std::size_t(contactCount)}; }
  // The other side's scene object (tags and names are matched on it).
  SceneObject& object() const;
};

}  // namespace engine
