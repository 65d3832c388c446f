/*
 * Checks the arithmetic of transforms and the rules of the object tree. The fixture gives the
 * parent an offset, a quarter turn and a scale, so that a mistake in any of the three shows up in
 * the child's world pose. The tests then move, turn and reparent the child and compare local with
 * world values. The last ones cover refused parenting and how visibility passes down the tree.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using engine::SceneObject;

// Compares each axis with an absolute tolerance, because rotations leave small float errors that
// exact equality would reject.
void expectVec(const glm::vec3& a, const glm::vec3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

class Transforms : public testing_support::EngineFixture {
 protected:
  SceneObject* parent = nullptr;
  SceneObject* child = nullptr;
  void SetUp() override {
    parent = &SceneObject::create("parent");
    // Under this pose a local point is scaled, then turned, then moved: (0, 0, 1) becomes (0, 0,
    // 2), then (2, 0, 0), then (12, 0, 0).
    parent->transform().setLocalPosition({10, 0, 0});
    parent->transform().setLocalEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    child = &SceneObject::create("child");
    child->transform().setLocalPosition({0, 0, 1});
  }
};

TEST_F(Transforms, ParentingKeepsTheWorldPoseOrTheLocalOne) {
  // Passing true keeps the world pose, so the local one is recomputed: the world scale stays 1
  // although the parent's is 2.
  child->setParent(parent, true);
  expectVec(child->transform().position(), {0, 0, 1});
  expectVec(child->transform().lossyScale(), {1, 1, 1});

  // Detaching with the world pose kept brings the local position back to (0, 0, 1), so the next
  // call starts from a known value.
  child->setParent(nullptr, true);
  child->setParent(parent, false);  // the local pose now counts from the parent
  expectVec(child->transform().localPosition(), {0, 0, 1});
  expectVec(child->transform().position(), {12, 0, 0});  // parent's forward is +x, scaled by 2
  expectVec(child->transform().forward(), {1, 0, 0});
  expectVec(child->transform().eulerAngles(), {0, 90, 0});
}

// The physics world trusts the pose version to tell a collider that never moved from one
// that did: every way of moving an object must change it.
TEST_F(Transforms, EveryMoveChangesThePoseVersion) {
  using engine::Transform;
  // Each row pairs a label for the failure message with a function that makes one kind of move.
  const struct {
    const char* move;
    void (*apply)(Transform&);
  } moves[] = {
      {"setLocalPosition", [](Transform& t) { t.setLocalPosition({1, 2, 3}); }},
      {"setLocalRotation", [](Transform& t) { t.setLocalRotation(glm::quat(glm::vec3(0.f, 1.f, 0.f))); }},
      {"setLocalEulerAngles", [](Transform& t) { t.setLocalEulerAngles({0, 45, 0}); }},
      {"setLocalScale", [](Transform& t) { t.setLocalScale({3, 3, 3}); }},
      {"setPosition", [](Transform& t) { t.setPosition({5, 0, 0}); }},
      {"setRotation", [](Transform& t) { t.setRotation(glm::quat(glm::vec3(1.f, 0.f, 0.f))); }},
      {"setEulerAngles", [](Transform& t) { t.setEulerAngles({10, 0, 0}); }},
      {"translate", [](Transform& t) { t.translate({0, 1, 0}); }},
      {"rotate (local)", [](Transform& t) { t.rotate({0, 10, 0}); }},
      {"rotate (world)", [](Transform& t) { t.rotate({0, 10, 0}, engine::Space::World); }},
      {"rotateAround", [](Transform& t) { t.rotateAround({0, 0, 1}, 30.f); }},
      {"lookAt", [](Transform& t) { t.lookAt({0, 0, -50}); }},
      {"setParent keeping the world pose", [](Transform& t) { t.setParent(nullptr, true); }},
  };
  for (const auto& m : moves) {
    // Puts the child back under the parent for each row, which the last row needs in order to have
    // something to detach from. The version is read afterwards, so this reparenting cannot count
    // as the move under test.
    child->setParent(parent, false);
    const auto before = child->transform().poseVersion();
    m.apply(child->transform());
    EXPECT_NE(child->transform().poseVersion(), before) << m.move;
  }
}

TEST_F(Transforms, WorldSettersAndConversionsAgree) {
  child->setParent(parent, false);
  child->transform().setPosition({5, 1, 5});
  expectVec(child->transform().position(), {5, 1, 5});
  // By hand: (5, 1, 5) less the offset is (-5, 1, 5), turning back gives (-5, 1, -5), and halving
  // gives (-2.5, 0.5, -2.5).
  expectVec(parent->transform().inverseTransformPoint({5, 1, 5}), child->transform().localPosition());
  // A direction is turned but not scaled, so its length stays 1 in spite of the parent's scale of
  // 2.
  expectVec(parent->transform().transformDirection({0, 0, 1}), {1, 0, 0});
  child->transform().setEulerAngles({0, 180, 0});
  expectVec(child->transform().eulerAngles(), {0, 180, 0}, 1e-3f);
  // The world angle of 180 less the parent's 90 leaves 90. The tolerance is wider because angles
  // in degrees, recovered from a rotation, carry larger rounding errors.
  expectVec(child->transform().localEulerAngles(), {0, 90, 0}, 1e-3f);
}

TEST_F(Transforms, LookAtPointsForwardAtTheTarget) {
  // From the origin, the direction to a target is simply the target scaled to length 1.
  child->transform().setPosition({0, 0, 0});
  child->transform().lookAt({0, 0, -5});
  expectVec(child->transform().forward(), {0, 0, -1});
  child->transform().lookAt({3, 0, 0});
  expectVec(child->transform().forward(), {1, 0, 0});
  // Turning towards a level target must not add any roll.
  expectVec(child->transform().up(), {0, 1, 0});
}

TEST_F(Transforms, ReparentingIntoItsOwnSubtreeIsRefused) {
  child->setParent(parent, true);
  // Accepting this would make a loop in the tree. The call changes neither link.
  parent->setParent(child, true);
  EXPECT_EQ(parent->parent(), nullptr);
  EXPECT_EQ(child->parent(), parent);
}

TEST_F(Transforms, HidingAParentHidesTheSubtreeAndDetachingShowsIt) {
  child->setParent(parent, true);
  parent->hide();
  // shownSelf is the object's own flag, which hiding a parent leaves alone; shownInHierarchy also
  // depends on the ancestors.
  EXPECT_TRUE(child->shownSelf());
  EXPECT_FALSE(child->shownInHierarchy());
  child->setParent(nullptr);  // as the camera's follow point is detached to the root
  EXPECT_TRUE(child->shownInHierarchy());
}

}  // namespace
