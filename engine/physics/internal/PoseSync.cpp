/*
 * Takes position, rotation and scale out of scene matrices and puts poses back into transforms.
 * What is written is read back through the same path, so it carries the rounding a later read will
 * have.
 */
#include "engine/physics/internal/PoseSync.h"

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/scene/Transform.h"

namespace engine::physics_detail {
namespace {

// Far above the rounding of a turned matrix's axis lengths, far below a change of size
// anyone would make.
constexpr float kScaleTolerance = 1e-5f;

}  // namespace

Pose poseOfMatrix(const glm::mat4& m, const glm::vec3& localPoint) {
  Pose p;
  const glm::vec3 c0(m[0]), c1(m[1]), c2(m[2]);
  p.scale = glm::vec3(glm::length(c0), glm::length(c1), glm::length(c2));
  p.position = glm::vec3(m * glm::vec4(localPoint, 1.f));
  // An axis scaled to zero is left as it is rather than divided by zero.
  const auto unit = [](const glm::vec3& c, float len) { return len > 1e-12f ? c / len : c; };
  p.rotation = glm::normalize(glm::quat_cast(glm::mat3(unit(c0, p.scale.x), unit(c1, p.scale.y), unit(c2, p.scale.z))));
  return p;
}

Pose worldPoseOf(const Transform& t, const glm::vec3& localPoint) { return poseOfMatrix(t.worldMatrix(), localPoint); }

Pose writeWorldPose(Transform& t, const glm::vec3& position, const glm::quat& rotation) {
  t.setRotation(rotation);
  t.setPosition(position);
  return worldPoseOf(t);
}

std::optional<Pose> poseInAncestor(const Transform& t, const Transform& frame, const glm::vec3& frameScale,
                                   const glm::vec3& localPoint) {
  glm::mat4 m(1.f);
  for (const Transform* x = &t; x != &frame; x = x->parent()) {
    // Passing the root without meeting the frame means it is no ancestor.
    if (!x) return std::nullopt;
    m = x->localMatrix() * m;
  }
  Pose p = poseOfMatrix(m, localPoint);
  // The frame's own matrix was left out of the product, so its scale is applied here to reach
  // metres.
  p.position *= frameScale;
  p.scale *= frameScale;
  return p;
}

bool sameScale(const glm::vec3& a, const glm::vec3& b) {
  // The tolerance is relative for each axis: at scale 100 a difference of 0.001 passes. Two zeros
  // match.
  return glm::all(glm::lessThanEqual(glm::abs(a - b), kScaleTolerance * glm::max(glm::abs(a), glm::abs(b))));
}

}  // namespace engine::physics_detail
