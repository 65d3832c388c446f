/*
 * Checks the conversion between Euler angles in degrees and quaternions, both ways, with z as
 * forward. Known quarter turns pin down the sign of each axis. Round trips compare rotations
 * instead of angles, since several angle triples can name one rotation.
 */
#include "engine/core/Euler.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void expectVec(const glm::vec3& a, const glm::vec3& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Euler, PositiveYawTurnsForwardToTheRight) {
  expectVec(quatFromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
  expectVec(quatFromEuler({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});  // pitch down
  expectVec(quatFromEuler({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
}

TEST(Euler, RoundTripsAndReadsBackInZeroTo360) {
  const glm::vec3 cases[] = {{10, 20, 30}, {350, 5, 0}, {0, 270, 0}, {45, 180, 200}, {89, 10, 0}};
  for (const auto& c : cases) {
    const glm::vec3 back = eulerFromQuat(quatFromEuler(c));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.f);
      EXPECT_LT(back[i], 360.f);
    }
    // The same rotation, whatever form the angles come back in.
    const glm::quat a = quatFromEuler(c), b = quatFromEuler(back);
    // q and -q are the same rotation, so a dot product of -1 is as good as 1.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.f, 1e-4f) << c.x << " " << c.y << " " << c.z;
  }
  // A negative angle comes back one full turn higher: -10 + 360 = 350.
  expectVec(eulerFromQuat(quatFromEuler({-10, -20, -30})), {350, 340, 330});
  EXPECT_FLOAT_EQ(normalizeAngle(-90.f), 270.f);
  EXPECT_FLOAT_EQ(normalizeAngle(720.f), 0.f);
}

}  // namespace
}  // namespace engine
