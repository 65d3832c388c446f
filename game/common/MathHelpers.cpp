/*
 * Moves floats, angles, points and rotations part of the way to a target: the lerps limit t to [0,
 * 1], while the step functions limit the distance covered in one call.
 */
#include "game/common/MathHelpers.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace game {

float wrap(float x, float length) {
  const float r = x - length * std::floor(x / length);
  // A value just below 0 can round up to exactly `length`; that is the same place as 0.
  return r >= length ? 0.f : r;
}

float lerpAngle(float a, float b, float t) {
  // From 350 to 10, wrap(-160, 360) is 200, so delta is 20 and t = 0.5 gives 360, not 180.
  const float delta = wrap(b - a + 180.f, 360.f) - 180.f;
  return a + delta * clamp01(t);
}

float stepToward(float a, float b, float maxDelta) {
  const float gap = b - a;
  if (std::fabs(gap) <= maxDelta) return b;
  return a + (gap > 0.f ? maxDelta : -maxDelta);
}

glm::vec3 stepToward(const glm::vec3& a, const glm::vec3& b, float maxDelta) {
  const glm::vec3 gap = b - a;
  const float distance = glm::length(gap);
  // The zero test matters for a negative maxDelta, which would otherwise divide by a zero length.
  if (distance <= maxDelta || distance == 0.f) return b;
  return a + gap / distance * maxDelta;
}

glm::quat lerpRotation(const glm::quat& a, const glm::quat& b, float t) {
  t = clamp01(t);
  const glm::quat to = glm::dot(a, b) < 0.f ? -b : b;
  const glm::quat mixed = a * (1.f - t) + to * t;
  return glm::normalize(mixed);
}

}  // namespace game
