#include "engine/physics/internal/QueryCallbacks.h"

#include "engine/physics/Collider.h"
#include "engine/physics/internal/ExactRay.h"
#include "engine/scene/SceneObject.h"

namespace engine::physics_detail {
namespace {

int childIndexOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

const btCollisionObject* objectOf(btBroadphaseProxy* proxy) {
  return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

}  // namespace

bool passesFilter(const ColliderEntry& e, const QueryFilter& f) {
  if (e.trigger && !f.hitTriggers) return false;
  if (f.ignoreCollider && e.collider == f.ignoreCollider) return false;
  if (f.ignoreBody && e.body && e.body->body == f.ignoreBody) return false;
  // The object's layer as it is now: a layer set after the collider joined counts at once.
  const int layer = e.collider->object().layer();
  return f.layers.contains(LayerMask::isValidLayer(layer) ? layer : 0);
}

bool mayPass(const btCollisionObject* o, const QueryFilter& f) {
  if (const ColliderEntry* e = colliderEntryOf(o)) return passesFilter(*e, f);
  if (const BodyEntry* b = bodyEntryOf(o)) return b->body != f.ignoreBody && !b->children.empty();
  return false;
}

bool RayCallback::needsCollision(btBroadphaseProxy* proxy) const { return mayPass(objectOf(proxy), filter); }

btScalar RayCallback::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
  const int child = childIndexOf(r.m_localShapeInfo);
  ColliderEntry* e = resolveCollider(r.m_collisionObject, child);
  if (!e || !passesFilter(*e, filter)) return m_closestHitFraction;
  btScalar fraction = r.m_hitFraction;
  btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
  // Bullet's answer for a convex shape is only close: ours are answered exactly.
  btTransform placed = r.m_collisionObject->getWorldTransform();
  if (const BodyEntry* b = bodyEntryOf(r.m_collisionObject)) placed = placed * b->compound->getChildTransform(child);
  const ExactRay exact = exactRayHit(*e->shape, placed, from, to, fraction, n);
  if (exact == ExactRay::Miss || fraction >= m_closestHitFraction) return m_closestHitFraction;
  m_closestHitFraction = fraction;
  m_collisionObject = r.m_collisionObject;
  hit = e;
  normal = n;
  return fraction;
}

bool SweepCallback::needsCollision(btBroadphaseProxy* proxy) const { return mayPass(objectOf(proxy), filter); }

btScalar SweepCallback::addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) {
  ColliderEntry* e = resolveCollider(r.m_hitCollisionObject, childIndexOf(r.m_localShapeInfo));
  if (!e || !passesFilter(*e, filter)) return m_closestHitFraction;
  const btVector3 n =
      normalInWorldSpace ? r.m_hitNormalLocal : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
  // A surface the sweep moves away from (or along) does not stop it.
  if (n.dot(direction) >= btScalar(0)) return m_closestHitFraction;
  m_closestHitFraction = r.m_hitFraction;
  hit = e;
  normal = n;
  point = r.m_hitPointLocal;  // Bullet gives it in world space
  return r.m_hitFraction;
}

bool PenetrationCallback::needsCollision(btBroadphaseProxy* proxy) const { return mayPass(objectOf(proxy), filter); }

btScalar PenetrationCallback::addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                              const btCollisionObjectWrapper* w1, int, int index1) {
  const bool probeIsA = w0->getCollisionObject() == probe;
  const btCollisionObjectWrapper* other = probeIsA ? w1 : w0;
  ColliderEntry* e = resolveCollider(other->getCollisionObject(), probeIsA ? index1 : index0);
  if (!e || !passesFilter(*e, filter)) return 0;
  const float d = -cp.getDistance();
  if (d > depth) {
    depth = d;
    // The normal on B points towards A.
    normal = probeIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
  }
  return 0;
}

}  // namespace engine::physics_detail
