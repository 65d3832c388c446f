// The car package's parts on their own: the impact value, the torque curve, the dents
// of a body and the follow camera.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/Collision.h"
#include "engine/render/EditableMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "packages/carphysics/BodyDamage.h"
#include "packages/carphysics/CarCamera.h"
#include "packages/carphysics/Impact.h"
#include "packages/carphysics/TorqueCurve.h"
#include "tests/support/EngineFixture.h"

namespace {

using carphysics::Impact;

TEST(ImpactValue, IsTheCosineBetweenTheNormalAndTheLevelPartOfTheVelocity) {
  struct Case {
    glm::vec3 normal, velocity;
    float value;
  };
  const float c30 = std::cos(glm::radians(30.f)), s30 = std::sin(glm::radians(30.f));
  const Case cases[] = {
      {{0, 0, -1}, {0, 0, 10}, 1.f},            // head-on into a wall
      {{0, 0, -1}, {0, 0, -10}, 1.f},           // hit from behind: the sign does not count
      {{-1, 0, 0}, {0, 0, 25}, 0.f},            // sliding along a wall: no impact
      {{0, 0, -1}, {10 * s30, 0, 10 * c30}, c30},  // 30 degrees off head-on
      {{0, 0, -1}, {0, -8, 10}, 1.f},           // landing while hitting: the fall is left out
      {{0, 1, 0}, {0, -10, 0}, 0.f},            // dropped flat on the ground: no level motion
      {{0, 0, -2}, {0, 0, 3}, 1.f},             // a normal that is not unit length
      {{0.6f, 0.8f, 0}, {10, 0, 0}, 0.6f},      // a sloped face: the normal is taken as it is
  };
  for (const Case& c : cases) EXPECT_NEAR(Impact::valueOf(c.normal, c.velocity), c.value, 1e-5f);
}

TEST(ImpactValue, ACollisionIsReadFromTheMiddleOfItsContacts) {
  engine::Collision hit;
  hit.contactCount = 2;
  hit.contactPoints[0] = {{1.f, 0.5f, 3.f}, {0.f, 0.f, -1.f}};
  hit.contactPoints[1] = {{-1.f, 0.7f, 3.f}, {0.f, 0.f, -1.f}};
  hit.relativeVelocity = {0.f, 0.f, 12.f};
  const Impact impact = Impact::of(hit);
  EXPECT_NEAR(glm::length(impact.point - glm::vec3(0.f, 0.6f, 3.f)), 0.f, 1e-5f);
  EXPECT_NEAR(impact.speed, 12.f, 1e-5f);
  EXPECT_NEAR(impact.value, 1.f, 1e-5f);
  EXPECT_EQ(Impact::of(engine::Collision{}).speed, 0.f) << "no contacts, no impact";
}

TEST(TorqueCurve, IsReadAlongStraightLinesAndFlatBeyondItsEnds) {
  const carphysics::TorqueCurve curve{{{1000.f, 100.f}, {3000.f, 300.f}, {6000.f, 150.f}}};
  struct Case {
    float rpm, torque;
  };
  const Case cases[] = {
      {0.f, 100.f},     // below the first point: its torque
      {1000.f, 100.f},  // on a point
      {2000.f, 200.f},  // half way up
      {4500.f, 225.f},  // half way down
      {6000.f, 150.f},
      {9000.f, 150.f},  // past the last point: its torque
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(curve.at(c.rpm), c.torque) << c.rpm << " rpm";
  EXPECT_FLOAT_EQ(curve.peak(), 300.f);
  EXPECT_EQ(carphysics::TorqueCurve{}.at(3000.f), 0.f);
}

class BodyDamageTest : public testing_support::EngineFixture {
 protected:
  // A car root with one 2 x 1 x 4 m panel under its body node.
  BodyDamageTest()
      : car(engine::SceneObject::create("Car")),
        body(engine::SceneObject::create("Body", &car)),
        panel(engine::SceneObject::create("Panel", &body)) {
    car.transform().setPosition({10.f, 0.f, 5.f});
    panel.transform().setLocalScale({2.f, 1.f, 4.f});
    panel.add<engine::MeshRenderer>(engine::Primitive::Box);
    damage.attach(car.transform(), body.transform());
  }
  const engine::MeshData& mesh() const { return panel.get<engine::MeshRenderer>()->mesh->data(); }
  engine::SceneObject& car;
  engine::SceneObject& body;
  engine::SceneObject& panel;
  carphysics::BodyDamage damage;
};

TEST_F(BodyDamageTest, AttachingCutsThePanelFineAndKeepsItsShape) {
  ASSERT_EQ(damage.partCount(), 1u);
  const engine::MeshData& m = mesh();
  // 12 triangles split four times: 3072, three vertices each.
  EXPECT_EQ(m.vertices.size(), 12u * 256u * 3u);
  for (const auto& v : m.vertices) {
    ASSERT_LE(std::fabs(v.position.x), 0.5f + 1e-5f);
    ASSERT_LE(std::fabs(v.position.z), 0.5f + 1e-5f);
  }
  EXPECT_FALSE(damage.damaged());
}

TEST_F(BodyDamageTest, ADentPushesInNearThePointLessFartherOutAndNeverPastItsLimit) {
  // The front face is at car z = +2; hit its middle, pushing back along -z.
  const glm::vec3 front = car.transform().transformPoint({0.f, 0.f, 2.f});
  ASSERT_TRUE(damage.dent(front, {0.f, 0.f, -1.f}, 0.8f, 0.2f, 0.3f));
  float atPoint = 0.f, nearEdge = 0.f;
  for (const auto& v : mesh().vertices) {
    const glm::vec3 local = v.position * glm::vec3(2.f, 1.f, 4.f);  // the panel's frame in metres
    const float pushed = 2.f - local.z;
    if (glm::length(glm::vec2(local.x, local.y)) < 0.01f && local.z > 1.f) atPoint = std::max(atPoint, pushed);
    if (std::fabs(local.x - 0.5f) < 0.01f && std::fabs(local.y) < 0.01f && local.z > 1.f) nearEdge = pushed;
  }
  EXPECT_NEAR(atPoint, 0.2f, 1e-4f) << "the full depth where it hit";
  EXPECT_NEAR(nearEdge, 0.2f * (1.f - 0.5f / 0.8f) * (1.f - 0.5f / 0.8f), 0.01f) << "falls off with distance";
  for (int i = 0; i < 5; ++i) damage.dent(front, {0.f, 0.f, -1.f}, 0.8f, 0.2f, 0.3f);
  EXPECT_NEAR(damage.deepestDent(), 0.3f, 1e-4f) << "stops at the limit";
  EXPECT_FALSE(damage.dent(front + glm::vec3(0.f, 5.f, 0.f), {0.f, 0.f, -1.f}, 0.8f, 0.2f, 0.3f))
      << "a point far from the body bends nothing";
}

TEST_F(BodyDamageTest, BentTrianglesTakeTheirNewSlantAndRepairBringsBackTheOriginal) {
  const std::vector<engine::MeshData::Vertex> before = mesh().vertices;
  const glm::vec3 front = car.transform().transformPoint({0.f, 0.f, 2.f});
  damage.dent(front, {0.f, 0.f, -1.f}, 0.8f, 0.25f, 0.3f);
  int tilted = 0;
  for (std::size_t i = 0; i < before.size(); ++i)
    if (glm::dot(mesh().vertices[i].normal, before[i].normal) < 0.999f) ++tilted;
  EXPECT_GT(tilted, 30) << "the dent's sides face new ways, so light shows it";
  damage.repair();
  for (std::size_t i = 0; i < before.size(); ++i) {
    ASSERT_EQ(mesh().vertices[i].position, before[i].position);
    ASSERT_EQ(mesh().vertices[i].normal, before[i].normal);
  }
  EXPECT_FALSE(damage.damaged());
}

class CarCameraTest : public testing_support::EngineFixture {};

TEST_F(CarCameraTest, IsFoundInTheSceneAndFollowsItsPlayerCarFromBehind) {
  EXPECT_EQ(carphysics::CarCamera::find(), nullptr);
  engine::SceneObject& camObject = engine::SceneObject::create("CarCamera");
  auto& cam = camObject.add<carphysics::CarCamera>();
  EXPECT_EQ(carphysics::CarCamera::find(), &cam);
  engine::SceneObject& car = engine::SceneObject::create("Car");
  car.transform().setPosition({5.f, 0.f, 20.f});
  cam.setPlayerCar(&car);
  const glm::vec3 p = camObject.transform().position();
  EXPECT_NEAR(glm::length(p - glm::vec3(5.f, 2.2f, 14.f)), 0.f, 1e-4f) << "6 m behind, 2.2 m up";
  EXPECT_GT(glm::dot(camObject.transform().forward(), glm::vec3(0.f, 0.f, 1.f)), 0.9f) << "looking at the car";
  car.transform().setPosition({5.f, 0.f, 40.f});
  runFrames(1);
  const float gap = 40.f - 6.f - camObject.transform().position().z;
  EXPECT_GT(gap, 0.f) << "eases after the car";
  runFrames(120);
  EXPECT_NEAR(camObject.transform().position().z, 34.f, 0.05f);
  camObject.destroy();
  runFrames(1);
  EXPECT_EQ(carphysics::CarCamera::find(), nullptr) << "gone with its scene";
}

}  // namespace
