#pragma once

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/scene/SceneObject.h"
#include "packages/tween/TweenSystem.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace prop_test {

// The physics fixture with the tween system, for the course's props. `advance` runs
// frames of 1/64 s, so game times add up exactly (3 s is 192 frames).
class PropFixture : public physics_test::PhysicsFixture {
 protected:
  static constexpr float kTick = 1.f / 64.f;

  tween::TweenSystem& tweens = engine.addModule<tween::TweenSystem>(engine.time());

  void advance(double seconds) { runFrames(int(seconds / kTick + 0.5), kTick); }
  // A prop's object, shown, at `position`.
  static engine::SceneObject& make(const std::string& name, const glm::vec3& position = glm::vec3(0.f),
                                   engine::SceneObject* parent = nullptr) {
    engine::SceneObject& o = engine::SceneObject::create(name, parent);
    o.transform().setLocalPosition(position);
    return o;
  }
};

// The turn in degrees between two rotations, whatever the axis.
inline float degreesBetween(const glm::quat& a, const glm::quat& b) {
  const float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
  return glm::degrees(2.f * std::acos(std::min(d, 1.f)));
}

// The angle in degrees of `q` about `axis`, for a rotation about that axis only.
inline float angleAbout(const glm::quat& q, const glm::vec3& axis) {
  const glm::vec3 v(q.x, q.y, q.z);
  return glm::degrees(2.f * std::atan2(glm::dot(v, axis), q.w));
}

inline glm::quat turnAbout(const glm::vec3& axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); }

}  // namespace prop_test
