/*
 * Filters and gathers what rays, sweeps and overlap probes find. RayQuery walks a body's children
 * itself and tests each one, exactly where it can. The sweep and penetration callbacks leave the
 * geometry to Bullet and filter twice: mayPass() for the whole object, then passesFilter() once
 * the contact names the collider. Rays and sweeps keep the nearest hit, the penetration probe the
 * deepest.
 */
#include "engine/physics/internal/QueryCallbacks.h"

#include "engine/physics/Collider.h"
#include "engine/physics/internal/ExactRay.h"
#include "engine/scene/SceneObject.h"

namespace engine::physics_detail {
namespace {

// For a compound shape Bullet reports the child's index in m_triangleIndex. The -1 makes
// resolveCollider() find no child of a body.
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
  // An invalid layer counts as layer 0.
  return f.layers.contains(LayerMask::isValidLayer(layer) ? layer : 0);
}

bool mayPass(const btCollisionObject* o, const QueryFilter& f) {
  if (const ColliderEntry* e = colliderEntryOf(o)) return passesFilter(*e, f);
  // A body's children can differ in layer and trigger, so a body is only ruled out here when it is
  // ignored or empty.
  if (const BodyEntry* b = bodyEntryOf(o)) return b->body != f.ignoreBody && !b->children.empty();
  return false;
}

RayQuery::RayQuery(const QueryFilter& filter, const btVector3& from, const btVector3& to)
    : filter_(filter), from_(from), to_(to) {
  const btVector3 dir = (to - from).normalized();
  // Bullet's broadphase reads these fields to walk its boxes along the ray; a zero component gets
  // a huge inverse instead of a division by zero. From the origin to (0, -2, 0) the y inverse is
  // -1, its sign flag 1 and m_lambda_max the length, 2.
  for (int i = 0; i < 3; ++i) {
    m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
    m_signs[i] = m_rayDirectionInverse[i] < btScalar(0);
  }
  m_lambda_max = dir.dot(to - from);
}

bool RayQuery::process(const btBroadphaseProxy* proxy) {
  const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (ColliderEntry* e = colliderEntryOf(o)) {
    if (passesFilter(*e, filter_)) test(*e, o, o->getWorldTransform());
  } else if (const BodyEntry* b = bodyEntryOf(o); b && b->body != filter_.ignoreBody) {
    // Each child is tested at the body's transform times its own place in the compound.
    for (std::size_t i = 0; i < b->children.size(); ++i)
      if (ColliderEntry* c = b->children[i]; passesFilter(*c, filter_))
        test(*c, o, o->getWorldTransform() * b->compound->getChildTransform(int(i)));
  }
  return true;
}

void RayQuery::test(ColliderEntry& e, const btCollisionObject* o, const btTransform& placed) {
  btScalar f = 1;
  btVector3 n;
  switch (exactRayHit(*e.shape, placed, from_, to_, f, n)) {
    case ExactRay::Miss: return;
    case ExactRay::Hit: break;
    case ExactRay::NotHandled: {
      btCollisionWorld::ClosestRayResultCallback bullet(from_, to_);
      // Starting from the best fraction so far lets Bullet drop anything farther, and hasHit()
      // then stays false.
      bullet.m_closestHitFraction = fraction;
      btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from_),
                                      btTransform(btQuaternion::getIdentity(), to_), const_cast<btCollisionObject*>(o),
                                      e.shape.get(), placed, bullet);
      if (!bullet.hasHit()) return;
      f = bullet.m_closestHitFraction;
      n = bullet.m_hitNormalWorld;
      break;
    }
  }
  // On a tie the hit found first stays.
  if (f >= fraction) return;
  fraction = f;
  normal = n;
  hit = &e;
}

bool SweepCallback::needsCollision(btBroadphaseProxy* proxy) const { return mayPass(objectOf(proxy), filter); }

btScalar SweepCallback::addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) {
  ColliderEntry* e = resolveCollider(r.m_hitCollisionObject, childIndexOf(r.m_localShapeInfo));
  // Returning the unchanged fraction lets the sweep go on as if this contact were not there.
  if (!e || !passesFilter(*e, filter)) return m_closestHitFraction;
  const btVector3 n =
      normalInWorldSpace ? r.m_hitNormalLocal : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
  // A surface the sweep moves away from (or along) does not stop it.
  if (n.dot(direction) >= btScalar(0)) return m_closestHitFraction;
  m_closestHitFraction = r.m_hitFraction;
  hit = e;
  normal = n;
  point = r.m_hitPointLocal;  // Bullet gives it in world space
  // The smaller fraction shortens the rest of the sweep, so later results have to be nearer.
  return r.m_hitFraction;
}

bool PenetrationCallback::needsCollision(btBroadphaseProxy* proxy) const { return mayPass(objectOf(proxy), filter); }

btScalar PenetrationCallback::addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                              const btCollisionObjectWrapper* w1, int, int index1) {
  // Bullet may pass the probe as either side, so the other side and its child index are picked to
  // match.
  const bool probeIsA = w0->getCollisionObject() == probe;
  const btCollisionObjectWrapper* other = probeIsA ? w1 : w0;
  ColliderEntry* e = resolveCollider(other->getCollisionObject(), probeIsA ? index1 : index0);
  if (!e || !passesFilter(*e, filter)) return 0;
  // Bullet's distance is negative in an overlap: -0.02 becomes a depth of 0.02. The normal stored
  // with it points from the other collider towards the probe, which is the way out.
  const float d = -cp.getDistance();
  if (d > depth) {
    depth = d;
    // The normal on B points towards A.
    normal = probeIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
  }
  return 0;
}

}  // namespace engine::physics_detail
