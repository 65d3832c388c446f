#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using engine::SceneObject;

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
    parent->transform().setLocalPosition({10, 0, 0});
    parent->transform().setLocalEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    child = &SceneObject::create("child");
    child->transform().setLocalPosition({0, 0, 1});
  }
};

TEST_F(Transforms, ParentingKeepsTheWorldPoseOrTheLocalOne) {
  child->setParent(parent, true);
  expectVec(child->transform().position(), {0, 0, 1});
  expectVec(child->transform().lossyScale(), {1, 1, 1});

  child->setParent(nullptr, true);
  child->setParent(parent, false);  // the local pose now counts from the parent
  expectVec(child->transform().localPosition(), {0, 0, 1});
  expectVec(child->transform().position(), {12, 0, 0});  // parent's forward is +x, scaled by 2
  expectVec(child->transform().forward(), {1, 0, 0});
  expectVec(child->transform().eulerAngles(), {0, 90, 0});
}

TEST_F(Transforms, WorldSettersAndConversionsAgree) {
  child->setParent(parent, false);
  child->transform().setPosition({5, 1, 5});
  expectVec(child->transform().position(), {5, 1, 5});
  expectVec(parent->transform().inverseTransformPoint({5, 1, 5}), child->transform().localPosition());
  expectVec(parent->transform().transformDirection({0, 0, 1}), {1, 0, 0});
  child->transform().setEulerAngles({0, 180, 0});
  expectVec(child->transform().eulerAngles(), {0, 180, 0}, 1e-3f);
  expectVec(child->transform().localEulerAngles(), {0, 90, 0}, 1e-3f);
}

TEST_F(Transforms, LookAtPointsForwardAtTheTarget) {
  child->transform().setPosition({0, 0, 0});
  child->transform().lookAt({0, 0, -5});
  expectVec(child->transform().forward(), {0, 0, -1});
  child->transform().lookAt({3, 0, 0});
  expectVec(child->transform().forward(), {1, 0, 0});
  expectVec(child->transform().up(), {0, 1, 0});
}

TEST_F(Transforms, ReparentingIntoItsOwnSubtreeIsRefused) {
  child->setParent(parent, true);
  parent->setParent(child, true);
  EXPECT_EQ(parent->parent(), nullptr);
  EXPECT_EQ(child->parent(), parent);
}

TEST_F(Transforms, HidingAParentHidesTheSubtreeAndDetachingShowsIt) {
  child->setParent(parent, true);
  parent->hide();
  EXPECT_TRUE(child->shownSelf());
  EXPECT_FALSE(child->shownInHierarchy());
  child->setParent(nullptr);  // as the camera's follow point is detached to the root
  EXPECT_TRUE(child->shownInHierarchy());
}

}  // namespace
