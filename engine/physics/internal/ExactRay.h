#pragma once

// Private to the physics layer: exact ray tests against our primitive shapes. Bullet casts
// rays at convex shapes iteratively, within about a centimetre; a wheel resting on such a
// hit would jitter on its spring, so boxes, spheres and capsules are answered exactly.

#include "engine/physics/internal/Bullet.h"

namespace engine::physics_detail {

enum class ExactRay { Hit, Miss, NotHandled };

// The first point where the segment from-to enters the shape placed at `world`: its
// fraction along the segment and the outward normal there. A segment starting inside the
// shape misses it. Shapes other than boxes, spheres and capsules are NotHandled.
ExactRay exactRayHit(const btCollisionShape& shape, const btTransform& world, const btVector3& from,
                     const btVector3& to, btScalar& fraction, btVector3& normal);

}  // namespace engine::physics_detail
