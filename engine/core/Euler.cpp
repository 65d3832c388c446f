/*
 * Converts between Euler angles in degrees and quaternions. Reading back yields one triple per
 * rotation, not always the one put in: (120, 0, 0) returns as about (60, 180, 180).
 */
#include "engine/core/Euler.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

float normalizeAngle(float degrees) {
  float a = std::fmod(degrees, 360.f);
  if (a < 0.f) a += 360.f;
  // A tiny negative such as -1e-6 plus 360 rounds to exactly 360 in float; this brings it to 0.
  if (a >= 360.f) a -= 360.f;
  return a;
}

glm::quat quatFromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  // The rightmost factor acts first, so the order of this product is the turning order.
  return qy * qx * qz;
}

glm::vec3 eulerFromQuat(const glm::quat& qIn) {
  const glm::quat q = glm::normalize(qIn);
  // Rotation matrix entries of R = Ry * Rx * Rz.
  const float w = q.w, x = q.x, y = q.y, z = q.z;
  const float m12 = 2.f * (y * z - w * x);  // row 1, column 2 = -sin(pitch)
  float sinPitch = -m12;
  // Rounding can push the value just past 1, where asin gives NaN.
  sinPitch = sinPitch > 1.f ? 1.f : (sinPitch < -1.f ? -1.f : sinPitch);
  float pitch, yaw, roll;
  if (std::fabs(sinPitch) < 0.9999995f) {
    pitch = std::asin(sinPitch);
    const float m02 = 2.f * (x * z + w * y);
    const float m22 = 1.f - 2.f * (x * x + y * y);
    const float m10 = 2.f * (x * y + w * z);
    const float m11 = 1.f - 2.f * (x * x + z * z);
    // Both entries carry the factor cos(pitch), positive here, so it cancels in atan2.
    yaw = std::atan2(m02, m22);
    roll = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: yaw and roll turn about the same axis; keep roll 0.
    pitch = sinPitch > 0.f ? glm::half_pi<float>() : -glm::half_pi<float>();
    const float m00 = 1.f - 2.f * (y * y + z * z);
    const float m20 = 2.f * (x * z - w * y);
    // Only yaw and roll combined can be recovered: pitch 90, yaw 50, roll 20 reads back as yaw 30,
    // roll 0.
    yaw = std::atan2(-m20, m00);
    roll = 0.f;
  }
  return {normalizeAngle(glm::degrees(pitch)), normalizeAngle(glm::degrees(yaw)),
          normalizeAngle(glm::degrees(roll))};
}

}  // namespace engine
