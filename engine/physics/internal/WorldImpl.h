#pragma once

// Private to the physics layer: the Bullet world and everything registered with it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/Entries.h"
#include "engine/physics/internal/MassProperties.h"

namespace engine {
class PhysicsWorld;
class SceneObject;
}  // namespace engine

namespace engine::physics_detail {

class OverlapFilter;

class WorldImpl {
 public:
  explicit WorldImpl(PhysicsWorld& owner);
  ~WorldImpl();
  WorldImpl(const WorldImpl&) = delete;
  WorldImpl& operator=(const WorldImpl&) = delete;

  const CollisionMatrix& matrix() const { return matrix_; }
  void setLayersCollide(int a, int b, bool collide);
  glm::vec3 gravity() const { return toGlm(world_->getGravity()); }
  void setGravity(const glm::vec3& g);

  // Colliders join when shown and enabled, leave when hidden or disabled, and are
  // forgotten when destroyed.
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void forgetCollider(Collider& c);
  void rebuildCollider(Collider& c);  // its shape or trigger flag changed
  void syncCollider(ColliderEntry& e);  // a collider moved by hand (the character mover)

  void addBody(RigidBody& b);
  void removeBody(RigidBody& b);
  // Mass, centre of mass, constraints or the set of colliders changed.
  void updateBodyMass(BodyEntry& e, bool shapeChanged = false);
  // Kinematic, gravity or sleeping changed.
  void updateBodyMode(BodyEntry& e);
  // The object of a dynamic body was put somewhere by hand: the body follows at once.
  void teleportBody(BodyEntry& e);

  void addWheel(WheelCollider& w);
  void removeWheel(WheelCollider& w);

  void step(float dt);
  std::uint64_t steps() const { return steps_; }

  bool raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
               const QueryFilter& filter) const;
  bool capsuleCast(const glm::vec3& p1, const glm::vec3& p2, float radius, const glm::vec3& direction, RaycastHit& hit,
                   float maxDistance, const QueryFilter& filter) const;
  glm::vec3 capsulePenetration(const glm::vec3& p1, const glm::vec3& p2, float radius, const QueryFilter& filter) const;

  std::size_t bodyCount() const { return bodies_.size(); }
  std::size_t colliderCount() const { return colliders_.size(); }
  std::size_t wheelCount() const { return wheels_.size(); }
  std::size_t touchingPairs() const { return contacts_.touchingPairs(); }

 private:
  int layerOf(const SceneObject& o) const;
  BodyEntry* nearestBody(const SceneObject& from, const BodyEntry* except = nullptr) const;
  bool buildCollider(ColliderEntry& e, BodyEntry* body);
  void attachChild(ColliderEntry& e, BodyEntry& body, const Pose& shapePose);
  void detachChild(ColliderEntry& e);
  void addOwnObject(ColliderEntry& e, const Pose& shapePose);
  void removeOwnObject(ColliderEntry& e);
  void takeOut(ColliderEntry& e);   // out of Bullet, entry kept
  void dropEntry(ColliderEntry& e); // the entry goes
  void rehome(const std::vector<Collider*>& colliders);
  void updateActivation(BodyEntry& e);
  void refreshProxy(btCollisionObject& o);
  // Brings an own-object collider to its object's pose; false when its scale changed
  // and its shape must be built again.
  bool syncPose(ColliderEntry& e);
  void rebuildQueued();

  void syncBodiesIn(float dt);
  void syncFollowersIn();
  void runWheels(float dt);
  void writeBodiesOut();
  glm::vec3 velocityAt(const ColliderEntry& e, const glm::vec3& point) const;

  PhysicsWorld& owner_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<OverlapFilter> filter_;
  CollisionMatrix matrix_;
  ContactTracker contacts_;

  std::vector<std::unique_ptr<ColliderEntry>> colliders_;
  std::vector<ColliderEntry*> followers_;  // colliders with their own Bullet object
  std::vector<std::unique_ptr<BodyEntry>> bodies_;
  std::vector<WheelCollider*> wheels_;
  std::vector<Collider*> rebuildQueue_;
  std::vector<MassPart> massParts_;
  std::uint32_t nextId_ = 1;
  std::uint64_t steps_ = 0;
};

}  // namespace engine::physics_detail
