#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <memory>

#include "engine/module/EngineModule.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

namespace physics_detail {
class WorldImpl;
}

// The 3D physics world, an engine module over Bullet. In the physics phase of the frame,
// after the components' own steps, each fixed step of 0.02 s game time:
//   1. objects moved by hand are brought into the world (teleports, kinematic moves,
//      static and trigger colliders that moved);
//   2. wheel colliders push their bodies;
//   3. the world steps;
//   4. dynamic bodies write their poses to their objects;
//   5. trigger leave and enter events, then collision enter events, go to the active
//      components of both sides' objects (the body's object, and the collider's own object
//      when it is another one), in a fixed order.
// Handlers run after the step is over, from a record of it, so they may hide, disable or
// destroy anything; a collider that leaves the world gets no further events that step.
// Objects are removed from the world when their components are hidden, disabled or
// destroyed (destruction itself waits for the end of the frame).
class PhysicsWorld : public EngineModule {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld* current() { return current_; }

  glm::vec3 gravity() const;
  void setGravity(const glm::vec3& gravity);

  // Layers 0-31: pairs of layers can be switched off and on at any time.
  const CollisionMatrix& collisionMatrix() const;
  bool layersCollide(int a, int b) const;
  void ignoreLayerCollision(int a, int b, bool ignore = true);

  // The nearest hit along the ray within `maxDistance`; false when there is none.
  bool raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance = kUnlimited,
               const QueryFilter& filter = {}) const;
  // Sweeps a capsule (the segment point1-point2 grown by `radius`) along `direction`.
  // Surfaces the capsule moves away from do not stop it.
  bool capsuleCast(const glm::vec3& point1, const glm::vec3& point2, float radius, const glm::vec3& direction,
                   RaycastHit& hit, float maxDistance, const QueryFilter& filter = {}) const;
  // The shortest move that takes a capsule out of everything it overlaps (zero if none).
  glm::vec3 capsulePenetration(const glm::vec3& point1, const glm::vec3& point2, float radius,
                               const QueryFilter& filter = {}) const;

  void onPhysicsStep() override;
  // One step of `dt` seconds (the engine calls it through onPhysicsStep).
  void step(float dt);
  std::uint64_t stepCount() const;

  struct Stats {
    std::size_t bodies = 0;
    std::size_t colliders = 0;
    std::size_t wheels = 0;
    std::size_t touchingPairs = 0;
  };
  Stats stats() const;

 private:
  friend class Collider;
  friend class RigidBody;
  friend class WheelCollider;
  friend class CharacterMover;
  physics_detail::WorldImpl& impl() const { return *impl_; }

  std::unique_ptr<physics_detail::WorldImpl> impl_;
  static inline PhysicsWorld* current_ = nullptr;
};

}  // namespace engine
