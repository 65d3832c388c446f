#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Rotations as Euler angles in degrees: x right, y up, z forward; a rotation by
// (x, y, z) turns about z first, then x, then y (a positive y turns forward to the right).
// Angles read back lie in [0, 360).
glm::quat quatFromEuler(const glm::vec3& degrees);
glm::vec3 eulerFromQuat(const glm::quat& q);
// An angle brought into [0, 360).
float normalizeAngle(float degrees);

}  // namespace engine
