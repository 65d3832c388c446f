#include "engine/anim/TwoBoneIk.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/scene/Transform.h"

namespace engine {

namespace {

constexpr float kTiny = 1e-6f;

// A unit vector across `axis`, for when the hint gives no bend direction.
glm::vec3 anyAcross(const glm::vec3& axis) {
  const glm::vec3 other = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  return glm::normalize(glm::cross(axis, other));
}

// Turns `joint` in the world so that the direction from it to `from` points along `to`.
void aim(Transform& joint, const glm::vec3& from, const glm::vec3& to, float weight) {
  const glm::vec3 a = from - joint.position();
  if (glm::dot(a, a) < kTiny || glm::dot(to, to) < kTiny) return;
  const glm::quat turn = glm::rotation(glm::normalize(a), glm::normalize(to));
  const glm::quat before = joint.rotation();
  joint.setRotation(glm::slerp(before, turn * before, std::clamp(weight, 0.f, 1.f)));
}

}  // namespace

bool solveTwoBoneIk(Transform& upper, Transform& middle, const Transform& end, const glm::vec3& target,
                    const glm::vec3& hint, float weight) {
  if (!middle.isChildOf(upper) || !end.isChildOf(middle)) return false;
  const glm::vec3 a = upper.position(), b = middle.position(), c = end.position();
  const float l1 = glm::length(b - a), l2 = glm::length(c - b);
  if (l1 < kTiny || l2 < kTiny) return false;
  const glm::vec3 toTarget = target - a;
  const float distance = glm::length(toTarget);
  const glm::vec3 dir = distance > kTiny ? toTarget / distance : glm::normalize(c - a);

  // The bend: the hint's side of the line to the target, else the elbow's side now.
  glm::vec3 bend = (hint - a) - glm::dot(hint - a, dir) * dir;
  if (glm::dot(bend, bend) < kTiny) bend = (b - a) - glm::dot(b - a, dir) * dir;
  bend = glm::dot(bend, bend) < kTiny ? anyAcross(dir) : glm::normalize(bend);

  // The hand as far along the line as the arm allows, the elbow by the law of cosines.
  const float reach = std::clamp(distance, std::abs(l1 - l2), l1 + l2);
  const float cosShoulder =
      reach < kTiny ? 1.f : std::clamp((l1 * l1 + reach * reach - l2 * l2) / (2.f * l1 * reach), -1.f, 1.f);
  const float sinShoulder = std::sqrt(std::max(0.f, 1.f - cosShoulder * cosShoulder));
  const glm::vec3 elbow = a + l1 * (cosShoulder * dir + sinShoulder * bend);
  const glm::vec3 hand = a + reach * dir;

  aim(upper, b, elbow - a, weight);
  aim(middle, end.position(), hand - middle.position(), weight);
  return true;
}

}  // namespace engine
