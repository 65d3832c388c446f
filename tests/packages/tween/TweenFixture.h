#pragma once

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "packages/tween/TweenSystem.h"
#include "packages/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace tween_testing {

// An engine with the tween system, run in frames of 1/8 s so that times add up exactly.
class TweenFixture : public testing_support::EngineFixture {
 protected:
  static constexpr float kStep = 0.125f;

  tween::TweenSystem& tweens = engine.addModule<tween::TweenSystem>(engine.time());

  void advance(double seconds) { runSeconds(seconds, kStep); }
  static engine::SceneObject& make(const char* name, engine::SceneObject* parent = nullptr) {
    return engine::SceneObject::create(name, parent);
  }
};

inline void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// An angle in degrees brought into [-180, 180), for comparing Euler angles read back.
inline float signedAngle(float degrees) {
  while (degrees >= 180.f) degrees -= 360.f;
  while (degrees < -180.f) degrees += 360.f;
  return degrees;
}

}  // namespace tween_testing
