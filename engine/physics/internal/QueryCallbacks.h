#pragma once

// Private to the physics layer: Bullet query callbacks that apply a QueryFilter and lead
// hits back to our colliders.

#include "engine/physics/QueryFilter.h"
#include "engine/physics/internal/Entries.h"

namespace engine::physics_detail {

bool passesFilter(const ColliderEntry& e, const QueryFilter& filter);
// Whether a Bullet object may hold something the filter lets through.
bool mayPass(const btCollisionObject* o, const QueryFilter& filter);

// A ray walked through the broadphase. Boxes, spheres and capsules are answered exactly
// (ExactRay.h): cheaper than Bullet's iterative cast and without its centimetre of noise.
// Triangle meshes are left to Bullet.
class RayQuery : public btBroadphaseRayCallback {
 public:
  RayQuery(const QueryFilter& filter, const btVector3& from, const btVector3& to);
  bool process(const btBroadphaseProxy* proxy) override;

  ColliderEntry* hit = nullptr;
  btScalar fraction = 1;
  btVector3 normal{0, 0, 0};

 private:
  void test(ColliderEntry& e, const btCollisionObject* o, const btTransform& placed);

  const QueryFilter& filter_;
  btVector3 from_, to_;
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  SweepCallback(const QueryFilter& f, const btVector3& dir) : filter(f), direction(dir) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override;

  const QueryFilter& filter;
  btVector3 direction;
  ColliderEntry* hit = nullptr;
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};
};

// Keeps the deepest overlap of a probe object with the world.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
  PenetrationCallback(const QueryFilter& f, const btCollisionObject* p) : filter(f), probe(p) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int partId0, int index0,
                           const btCollisionObjectWrapper* w1, int partId1, int index1) override;

  const QueryFilter& filter;
  const btCollisionObject* probe;
  float depth = 0.f;
  btVector3 normal{0, 0, 0};  // out of the overlap, towards the probe
};

}  // namespace engine::physics_detail
