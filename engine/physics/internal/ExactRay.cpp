/*
 * Finds where a segment enters a box, sphere or capsule by solving for it directly. exactRayHit()
 * moves the segment into the shape's own frame, picks the test by Bullet's shape type and turns
 * the normal back to world axes. The direction is the whole segment, not a unit vector, so each t
 * is already the fraction along it.
 */
#include "engine/physics/internal/ExactRay.h"

#include <cmath>

namespace engine::physics_detail {
namespace {

// Entry of the ray o + t·d (t in [0, 1]) into a sphere about the origin; the ray starts outside.
bool enterSphere(const btVector3& o, const btVector3& d, btScalar radius, btScalar& t) {
  const btScalar a = d.length2();
  const btScalar b = o.dot(d);
  const btScalar c = o.length2() - radius * radius;
  if (c <= 0 || a <= 0) return false;  // starts inside, or goes nowhere
  // Solves |o + t·d|² = radius² for the nearer root. From (-3, 0, 0) along (4, 0, 0) with radius
  // 1: a = 16, b = -12, c = 8, disc = 16, so t = (12 - 4) / 16 = 0.5.
  const btScalar disc = b * b - a * c;
  if (disc < 0) return false;
  t = (-b - std::sqrt(disc)) / a;
  return t >= 0 && t <= 1;
}

ExactRay box(const btBoxShape& s, const btVector3& o, const btVector3& d, btScalar& fraction, btVector3& n) {
  const btVector3 h = s.getHalfExtentsWithMargin();
  // The ray is in the box while it is between all three pairs of faces, so the latest entry counts
  // and its axis gives the normal. A start inside leaves enter negative, which is a miss.
  btScalar enter = -1, leave = 2;
  int axis = -1;
  btScalar side = 0;
  for (int i = 0; i < 3; ++i) {
    // Along this axis the ray hardly moves: it is between the faces throughout or never, and
    // dividing would blow up.
    if (std::fabs(d[i]) < btScalar(1e-12)) {
      if (o[i] < -h[i] || o[i] > h[i]) return ExactRay::Miss;
      continue;
    }
    btScalar t0 = (-h[i] - o[i]) / d[i];
    btScalar t1 = (h[i] - o[i]) / d[i];
    btScalar s0 = -1;
    if (t0 > t1) {
      std::swap(t0, t1);
      s0 = 1;
    }
    if (t0 > enter) {
      enter = t0;
      axis = i;
      side = s0;
    }
    leave = std::min(leave, t1);
  }
  if (axis < 0 || enter > leave || enter < 0 || enter > 1) return ExactRay::Miss;
  fraction = enter;
  n.setZero();
  n[axis] = side;
  return ExactRay::Hit;
}

ExactRay sphere(const btSphereShape& s, const btVector3& o, const btVector3& d, btScalar& fraction, btVector3& n) {
  btScalar t;
  if (!enterSphere(o, d, s.getRadius(), t)) return ExactRay::Miss;
  fraction = t;
  n = (o + d * t).normalized();
  return ExactRay::Hit;
}

ExactRay capsule(const btCapsuleShape& s, const btVector3& o, const btVector3& d, btScalar& fraction, btVector3& n) {
  const int up = s.getUpAxis();
  const btScalar r = s.getRadius();
  const btScalar half = s.getHalfHeight();
  // Starting inside misses, as for the other shapes.
  btVector3 nearest(0, 0, 0);
  nearest[up] = btMax(-half, btMin(half, o[up]));
  if ((o - nearest).length2() <= r * r) return ExactRay::Miss;
  btScalar best = 2;
  // The cylinder between the caps: the ray with the axis component dropped.
  btVector3 o2 = o, d2 = d;
  // Seen along the axis the cylinder is a circle, so the sphere test serves. A ray parallel to the
  // axis has no length left here and is settled by the caps.
  o2[up] = 0;
  d2[up] = 0;
  btScalar t;
  if (enterSphere(o2, d2, r, t) && std::fabs(o[up] + d[up] * t) <= half) {
    best = t;
    n = o2 + d2 * t;
    n.normalize();
  }
  for (btScalar end : {-half, half}) {
    btVector3 c(0, 0, 0);
    c[up] = end;
    // The half of an end sphere buried in the cylinder cannot win wrongly, as the ray meets the
    // capsule's outside first.
    if (enterSphere(o - c, d, r, t) && t < best) {
      best = t;
      n = (o - c + d * t).normalized();
    }
  }
  if (best > 1) return ExactRay::Miss;
  fraction = best;
  return ExactRay::Hit;
}

}  // namespace

ExactRay exactRayHit(const btCollisionShape& shape, const btTransform& world, const btVector3& from,
                     const btVector3& to, btScalar& fraction, btVector3& normal) {
  const btTransform inv = world.inverse();
  const btVector3 o = inv * from;
  const btVector3 d = inv.getBasis() * (to - from);
  btVector3 n(0, 0, 0);
  ExactRay r = ExactRay::NotHandled;
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: r = box(static_cast<const btBoxShape&>(shape), o, d, fraction, n); break;
    case SPHERE_SHAPE_PROXYTYPE: r = sphere(static_cast<const btSphereShape&>(shape), o, d, fraction, n); break;
    case CAPSULE_SHAPE_PROXYTYPE: r = capsule(static_cast<const btCapsuleShape&>(shape), o, d, fraction, n); break;
    default: break;
  }
  if (r == ExactRay::Hit) normal = world.getBasis() * n;
  return r;
}

}  // namespace engine::physics_detail
