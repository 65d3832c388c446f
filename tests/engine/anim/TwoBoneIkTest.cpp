// Two-bone IK: a hand reaches a point within reach exactly, with the elbow on the hint's
// side and the bones at their lengths, and points straight at a point out of reach.
#include "engine/anim/TwoBoneIk.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::SceneObject;
using glm::vec3;

class TwoBoneArm : public testing_support::EngineFixture {
 protected:
  // A body turned 30 degrees, its shoulder at (1, 1.5, 0) in the body, an upper arm of 0.3 m
  // and a forearm of 0.25 m, hanging down.
  TwoBoneArm() {
    body = &SceneObject::create("Body");
    body->transform().setEulerAngles({0.f, 30.f, 0.f});
    shoulder = &SceneObject::create("Shoulder", body);
    shoulder->transform().setLocalPosition({1.f, 1.5f, 0.f});
    elbow = &SceneObject::create("Elbow", shoulder);
    elbow->transform().setLocalPosition({0.f, -0.3f, 0.f});
    hand = &SceneObject::create("Hand", elbow);
    hand->transform().setLocalPosition({0.f, -0.25f, 0.f});
  }
  bool reach(const vec3& target, const vec3& hint, float weight = 1.f) {
    return engine::solveTwoBoneIk(shoulder->transform(), elbow->transform(), hand->transform(), target, hint, weight);
  }
  vec3 at(const SceneObject* o) const { return o->transform().position(); }
  SceneObject *body = nullptr, *shoulder = nullptr, *elbow = nullptr, *hand = nullptr;
};

TEST_F(TwoBoneArm, AHandReachesAPointWithinReachExactly) {
  const vec3 a = at(shoulder);
  const struct {
    const char* what;
    vec3 offset;  // of the target from the shoulder
    vec3 hint;    // toward which the elbow bends, from the shoulder
  } cases[] = {
      {"forward and down", {0.2f, -0.3f, 0.25f}, {0.f, 0.f, -1.f}},
      {"up over the head", {0.f, 0.45f, 0.1f}, {1.f, 0.f, 0.f}},
      {"close in, folded tight", {0.05f, 0.05f, 0.f}, {0.f, -1.f, 0.f}},
      {"at full stretch", {0.55f, 0.f, 0.f}, {0.f, 1.f, 0.f}},
      {"behind, elbow out to the side", {-0.3f, 0.f, -0.2f}, {0.f, 0.f, 1.f}},
  };
  for (const auto& c : cases) {
    const vec3 target = a + c.offset;
    ASSERT_TRUE(reach(target, a + c.hint)) << c.what;
    EXPECT_NEAR(glm::distance(at(hand), target), 0.f, 1e-4f) << c.what;
    EXPECT_NEAR(glm::distance(at(shoulder), at(elbow)), 0.3f, 1e-5f) << c.what << ": the upper arm keeps its length";
    EXPECT_NEAR(glm::distance(at(elbow), at(hand)), 0.25f, 1e-5f) << c.what << ": so does the forearm";
    EXPECT_EQ(at(shoulder), a) << c.what << ": the shoulder turns, it does not move";
    // The elbow lies off the line to the target on the hint's side (or on the line at full stretch).
    const vec3 dir = glm::normalize(c.offset);
    const vec3 off = (at(elbow) - a) - glm::dot(at(elbow) - a, dir) * dir;
    const vec3 hintOff = c.hint - glm::dot(c.hint, dir) * dir;
    EXPECT_GE(glm::dot(off, hintOff), -1e-4f) << c.what;
  }
}

TEST_F(TwoBoneArm, AnArmPointsStraightAtAPointOutOfReach) {
  const vec3 a = at(shoulder);
  for (const vec3 offset : {vec3(3.f, 1.f, 0.f), vec3(0.f, -0.56f, 0.f), vec3(-1.f, 2.f, 5.f)}) {
    const vec3 dir = glm::normalize(offset);
    ASSERT_TRUE(reach(a + offset, a + vec3(0.f, 0.f, 1.f)));
    EXPECT_NEAR(glm::distance(at(elbow), a + 0.3f * dir), 0.f, 1e-4f) << offset.x << ", " << offset.y;
    EXPECT_NEAR(glm::distance(at(hand), a + 0.55f * dir), 0.f, 1e-4f) << offset.x << ", " << offset.y;
  }
}

TEST_F(TwoBoneArm, WeightBlendsFromThePoseItHadAndAChainMustBeAChain) {
  const vec3 rest = at(hand);
  const vec3 target = at(shoulder) + vec3(0.3f, 0.f, 0.3f);
  ASSERT_TRUE(reach(target, at(shoulder) + vec3(0.f, -1.f, 0.f), 0.f));
  EXPECT_NEAR(glm::distance(at(hand), rest), 0.f, 1e-5f) << "no weight, no move";
  ASSERT_TRUE(reach(target, at(shoulder) + vec3(0.f, -1.f, 0.f), 0.5f));
  EXPECT_GT(glm::distance(at(hand), rest), 0.05f);
  EXPECT_GT(glm::distance(at(hand), target), 0.05f) << "half way is neither";

  SceneObject& stranger = SceneObject::create("Stranger");
  const glm::quat before = shoulder->transform().rotation();
  EXPECT_FALSE(engine::solveTwoBoneIk(shoulder->transform(), elbow->transform(), stranger.transform(), target, {}));
  EXPECT_EQ(shoulder->transform().rotation(), before);
}

}  // namespace
