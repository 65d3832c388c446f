#pragma once

// Private to the physics layer: reading and writing scene poses.

#include <glm/mat4x4.hpp>
#include <optional>

#include "engine/physics/internal/Entries.h"

namespace engine {
class Transform;
}

namespace engine::physics_detail {

// The pose of a point under a world matrix (position, rotation and scale taken apart).
Pose poseOfMatrix(const glm::mat4& world, const glm::vec3& localPoint = glm::vec3(0.f));
// The world pose of a point given in the transform's local space (its origin by default),
// with the transform's rotation and scale: one walk up the hierarchy.
Pose worldPoseOf(const Transform& t, const glm::vec3& localPoint = glm::vec3(0.f));
// Puts the transform at a world position and rotation and returns the pose as read back.
Pose writeWorldPose(Transform& t, const glm::vec3& position, const glm::quat& rotation);
// The pose of a point of `t`'s local space in the frame of its ancestor `frame` (world
// axes and metres, not scaled by the ancestor): built from the local transforms in
// between, so it stays exactly the same while nothing in between moves. `frameScale` is
// the ancestor's world scale. Nothing when `frame` is not above `t`.
std::optional<Pose> poseInAncestor(const Transform& t, const Transform& frame, const glm::vec3& frameScale,
                    const glm::vec3& localPoint = glm::vec3(0.f));
// Whether two scales read back from matrices are the same size: the axis lengths of a
// turned matrix differ in their last bits from one turn to the next, which is no change.
bool sameScale(const glm::vec3& a, const glm::vec3& b);

}  // namespace engine::physics_detail
