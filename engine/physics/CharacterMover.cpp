#include "engine/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float kMinRadius = 0.001f;
constexpr float kTiny = 1e-5f;
constexpr int kSlideIterations = 4;
constexpr int kPushOutIterations = 3;
constexpr float kEdgeProbe = 0.03f;  // how far past a touched edge the ground is looked for
const glm::vec3 kUp(0.f, 1.f, 0.f);

}  // namespace

// Sweeps of the mover's capsule (always upright) through the world.
struct CharacterMover::Sweeper {
  struct Result {
    float travel = 0.f;
    bool hit = false;
    glm::vec3 normal{0.f};
    glm::vec3 point{0.f};
  };

  const PhysicsWorld& world;
  QueryFilter filter;
  float radius;
  glm::vec3 half;  // from the capsule's middle to the centre of its top cap
  float skin;
  float cosSlopeLimit;

  bool walkable(const glm::vec3& n) const { return glm::dot(n, kUp) >= cosSlopeLimit - 1e-4f; }

  // Whether what a downward sweep met can be stood on. The capsule's round bottom meets
  // the edge of a step or a kerb at a slant, so look at the surface just past the point
  // it touched, away from the capsule's axis: the top of the step, if it is no higher
  // than `highest`.
  bool standsOn(const Result& r, const glm::vec3& center, float highest) const {
    if (walkable(r.normal)) return true;
    if (r.point.y > highest) return false;
    glm::vec3 out = r.point - center;
    out.y = 0.f;
    if (glm::length(out) < kTiny) return false;
    const glm::vec3 probe = r.point + glm::normalize(out) * kEdgeProbe + kUp * kEdgeProbe;
    RaycastHit ground;
    return world.raycast(probe, -kUp, ground, 2.f * kEdgeProbe, filter) && walkable(ground.normal);
  }

  // How far the capsule at `center` gets along the unit `dir` within `distance`, stopping
  // `skin` short of what it meets.
  Result sweep(const glm::vec3& center, const glm::vec3& dir, float distance) const {
    RaycastHit hit;
    if (!world.capsuleCast(center - half, center + half, radius, dir, hit, distance + skin, filter)) return {distance};
    return {std::clamp(hit.distance - skin, 0.f, distance), true, hit.normal, hit.point};
  }

  // One try at a move from `pos`: up by `lift` (the step) plus the rise, along the ground,
  // then down again by the lift and the drop, landing on ground within `snap` more.
  unsigned walk(glm::vec3& pos, const glm::vec3& motion, float lift, float snap, float highest) const {
    unsigned flags = None;
    const float rise = std::max(motion.y, 0.f);
    float raised = 0.f;
    if (lift + rise > 0.f) {
      const Result up = sweep(pos, kUp, lift + rise);
      raised = up.travel;
      pos += kUp * raised;
      if (up.hit && up.travel < lift + rise - kTiny) flags |= Above;
    }
    travel(pos, glm::vec3(motion.x, 0.f, motion.z), flags, false);
    const float down = std::min(raised, lift) + std::max(-motion.y, 0.f);
    if (down + snap <= 0.f) return flags;
    const Result below = sweep(pos, -kUp, down + snap);
    if (below.hit && standsOn(below, pos, highest)) {
      pos -= kUp * below.travel;
      flags |= Below;
    } else if (below.hit && below.travel < down) {
      // A face too steep to stand on: slide down along it.
      pos -= kUp * below.travel;
      flags |= Sides;
      glm::vec3 rest = -kUp * (down - below.travel);
      rest -= below.normal * glm::dot(rest, below.normal);
      travel(pos, rest, flags, true);
    } else {
      pos -= kUp * down;
    }
    return flags;
  }

  // Moves along `motion`, sliding along what is met. Steep faces act as walls; walkable
  // ones are climbed, or, when `landing`, stood on.
  void travel(glm::vec3& pos, glm::vec3 motion, unsigned& flags, bool landing) const {
    for (int i = 0; i < kSlideIterations; ++i) {
      const float len = glm::length(motion);
      if (len < kTiny) return;
      const glm::vec3 dir = motion / len;
      const Result r = sweep(pos, dir, len);
      pos += dir * r.travel;
      if (!r.hit || r.travel >= len - kTiny) return;
      glm::vec3 n = r.normal;
      if (walkable(n)) {
        if (landing) {
          flags |= Below;
          return;
        }
      } else {
        flags |= Sides;
        n.y = 0.f;
        if (glm::length(n) < kTiny) return;
        n = glm::normalize(n);
      }
      motion = dir * (len - r.travel);
      motion -= n * glm::dot(motion, n);
    }
  }
};

ColliderShape CharacterMover::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius_;
  s.height = height_;
  s.axis = 1;
  s.center = center_;
  return s;
}

float CharacterMover::usableRadius() const { return std::max(radius_, kMinRadius); }

glm::vec3 CharacterMover::capsuleCenter() const { return transform().position() + transform().rotation() * center_; }

void CharacterMover::placeCapsule(const glm::vec3& worldCenter) {
  transform().setPosition(worldCenter - transform().rotation() * center_);
}

unsigned CharacterMover::move(const glm::vec3& motion) {
  const PhysicsWorld* world = PhysicsWorld::current();
  if (!world || !isActive() || !inWorld()) return None;
  const float r = usableRadius();
  const float halfSegment = std::max(height_ * 0.5f - r, 0.f);
  const QueryFilter filter{world->collisionMatrix().collidesWith(object().layer()), false, this, attachedRigidBody()};
  const Sweeper s{*world, filter, r, kUp * halfSegment, std::max(skinWidth, 0.f),
                  std::cos(glm::radians(std::clamp(slopeLimit, 0.f, 90.f)))};
  const glm::vec3 start = capsuleCenter();
  glm::vec3 pos = start;

  // Out of anything that moved into the capsule since the last move.
  for (int i = 0; i < kPushOutIterations; ++i) {
    const glm::vec3 push = world->capsulePenetration(pos - s.half, pos + s.half, r, filter);
    if (glm::length(push) < kTiny) break;
    pos += push * 1.01f;
  }

  const float step = std::max(stepOffset, 0.f);
  const bool walking = glm::length(glm::vec3(motion.x, 0.f, motion.z)) > kTiny;
  const float highest = start.y - halfSegment - r + step + s.skin;  // a step up from where the move began
  const float snap = grounded_ && motion.y <= 0.f ? step : 0.f;
  glm::vec3 moved = pos;
  unsigned flags = s.walk(moved, motion, grounded_ && walking ? step : 0.f, snap, highest);
  if (grounded_ && walking && !(flags & Below)) {
    // Stepping up found nothing to stand on: walk on without it.
    moved = pos;
    flags = s.walk(moved, motion, 0.f, snap, highest);
  }
  pos = moved;

  placeCapsule(pos);
  syncPoseNow();
  grounded_ = (flags & Below) != 0;
  flags_ = flags;
  const float dt = Time::current() ? Time::current()->deltaTime() : 0.f;
  velocity_ = dt > 0.f ? (pos - start) / dt : glm::vec3(0.f);
  return flags;
}

}  // namespace engine
