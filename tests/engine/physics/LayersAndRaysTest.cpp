/*
 * Checks which colliders may touch each other and which a ray may hit. The matrix test works on a
 * bare CollisionMatrix, while the others build a small scene through the fixture, then either cast
 * a ray at it or run physics steps and look at heights and logged events. Two parameterised suites
 * feed one test body from a table: RayCase varies the filter over a fixed row of boxes, ShapeCase
 * varies the collider under a fixed ray. Layers are set on the object, and the tests change them
 * before and after the collider has joined the world.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/LayerMask.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::LayerMask;
using engine::RaycastHit;
using engine::SceneObject;

class LayersAndRays : public physics_test::PhysicsFixture {};

// The pair is switched as (12, 11) and read back both ways round, so a matrix that stored just one
// half would fail here.
TEST(CollisionMatrix, PairsAreSwitchedBothWaysAndBadLayersRefused) {
  engine::CollisionMatrix m;
  EXPECT_TRUE(m.collides(11, 12));
  EXPECT_TRUE(m.setCollides(12, 11, false));
  EXPECT_FALSE(m.collides(11, 12));
  EXPECT_FALSE(m.collides(12, 11));
  EXPECT_TRUE(m.collides(11, 11));
  // The whole row is compared, which also shows that switching off 12 left the other layers of 11
  // as they were.
  EXPECT_EQ(m.collidesWith(11), LayerMask::allExcept({12}));
  // 32 and -1 lie just outside the layer range at either end. A write with them returns false, and
  // reading the row of such a layer gives an empty mask instead of another layer's row.
  EXPECT_FALSE(m.setCollides(32, 0, false));
  EXPECT_FALSE(m.setCollides(-1, 0, false));
  EXPECT_EQ(m.collidesWith(40), LayerMask::nothing());
}

// One filter setting and the name of the object it should find in the row of boxes that the test
// body builds.
struct RayCase {
  const char* what;
  LayerMask mask;
  float maxDistance;
  bool hitTriggers;
  const char* expected;  // nullptr: no hit
};

class Rays : public LayersAndRays, public ::testing::WithParamInterface<RayCase> {};

// Along +z from the origin: a volume at 1, layer 11 at 2, layer 13 at 4, layer 0 at 6.
TEST_P(Rays, HitTheNearestColliderTheFilterLetsThrough) {
  const RayCase& c = GetParam();
  // The volume stands nearest to the origin, so a ray that wrongly counted triggers would stop at
  // it in the cases where hitTriggers is false.
  makeTrigger("Volume", {0.f, 0.f, 1.f}, {1.f, 1.f, 0.2f});
  const std::pair<const char*, int> boxes[] = {{"Layer11", 11}, {"Layer13", 13}, {"Layer0", 0}};
  float z = 2.f;
  for (const auto& [name, layer] : boxes) {
    // Mass 0 gives a box without a rigid body, so it stays put. The boxes are 0.2 deep, which puts
    // their near faces at z = 1.9, 3.9 and 5.9.
    makeBox(name, {0.f, 0.f, z}, {1.f, 1.f, 0.2f}, 0.f).setLayer(layer);
    z += 2.f;
  }
  RaycastHit hit;
  // The direction has length 2 on purpose. Distances must still come out in world units: the first
  // box is met at 1.9, not at 0.95.
  const bool found = world.raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 2.f}, hit, c.maxDistance, {c.mask, c.hitTriggers});
  if (!c.expected) {
    EXPECT_FALSE(found) << c.what;
    return;
  }
  ASSERT_TRUE(found) << c.what;
  EXPECT_EQ(hit.collider->object().name(), c.expected) << c.what;
  // The ray starts at the origin and runs along z, so the distance and the z of the hit point must
  // be the same number.
  EXPECT_NEAR(hit.distance, hit.point.z, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.f, 1e-4f);
}

// In the short case the mask leaves Layer0 alone, whose near face at 5.9 lies beyond the limit of
// 5. The last case turns triggers on with an empty mask, to show that asking for triggers does not
// get round the mask.
INSTANTIATE_TEST_SUITE_P(
    Physics, Rays,
    ::testing::Values(
        RayCase{"every layer: the first box", LayerMask::everything(), engine::PhysicsWorld::kUnlimited, false, "Layer11"},
        RayCase{"without 11 and 13: straight through both", LayerMask::allExcept({11, 13}),
                engine::PhysicsWorld::kUnlimited, false, "Layer0"},
        RayCase{"without 11 only", LayerMask::allExcept({11}), engine::PhysicsWorld::kUnlimited, false, "Layer13"},
        RayCase{"too short to reach layer 0", LayerMask::allExcept({11, 13}), 5.f, false, nullptr},
        RayCase{"triggers when asked", LayerMask::everything(), engine::PhysicsWorld::kUnlimited, true, "Volume"},
        RayCase{"nothing", LayerMask::nothing(), engine::PhysicsWorld::kUnlimited, true, nullptr}),
    [](const auto& info) { return std::to_string(info.index); });

// A collider on a child without a rigid body of its own belongs to the body of its parent: the hit
// names the child as the object and the root's body as the body. The ray is cast without a step in
// between, so new colliders must be found straight away.
TEST_F(LayersAndRays, ARayNamesTheBodyAndThePartItHit) {
  SceneObject& root = makeBox("Root", {0.f, 10.f, 5.f});
  bodyOf(root).setUseGravity(false);
  SceneObject& part = SceneObject::create("Part", &root);
  part.setLayer(13);
  // This puts the part at z = 3, in front of the root box, whose near face is at 4.5.
  part.transform().setLocalPosition({0.f, 0.f, -2.f});
  part.add<engine::BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(world.raycast({0.f, 10.f, 0.f}, {0.f, 0.f, 1.f}, hit));
  EXPECT_EQ(&hit.collider->object(), &part);
  EXPECT_EQ(hit.rigidBody, root.get<engine::RigidBody>());
  // Masking the part's layer lets the ray find the body's own box behind it.
  ASSERT_TRUE(world.raycast({0.f, 10.f, 0.f}, {0.f, 0.f, 1.f}, hit, 100.f, {LayerMask::allExcept({13})}));
  EXPECT_EQ(&hit.collider->object(), &root);
  // And a caster can leave its own body out.
  EXPECT_FALSE(world.raycast({0.f, 10.f, 0.f}, {0.f, 0.f, 1.f}, hit, 100.f,
                             {LayerMask::everything(), false, nullptr, root.get<engine::RigidBody>()}));
}

TEST_F(LayersAndRays, SwitchingALayerPairOffLetsBodiesPassAndOnStopsThemAgain) {
  makeFloor(400.f, 11);
  SceneObject& box = makeBox("Box", {0.f, 0.5f, 0.f});
  box.setLayer(12);
  simulate(0.5);
  ASSERT_NEAR(height(box), 0.5f, 0.02f);

  // The box is already at rest on the floor, so the change has to reach a contact that exists, not
  // just new ones. One second of free fall is about 4.9 m, well past the -2 tested below.
  world.ignoreLayerCollision(11, 12);
  EXPECT_FALSE(world.layersCollide(12, 11));
  simulate(1.0);
  EXPECT_LT(height(box), -2.f) << "it falls through the floor";

  world.ignoreLayerCollision(11, 12, false);
  // The first box is below the floor by now, so a new one is needed. It has 1.5 m to fall, which
  // takes about 0.55 s of the second it is given.
  SceneObject& second = makeBox("Second", {0.f, 2.f, 0.f});
  second.setLayer(12);
  simulate(1.0);
  EXPECT_NEAR(height(second), 0.5f, 0.02f) << "collisions are back";
}

// The pair is off from the start, but floor and box both begin on layer 0 and so collide. Changing
// the layer of an object whose collider is already in the world must take effect in the
// simulation.
TEST_F(LayersAndRays, AnObjectMovedToAnotherLayerCollidesAsThatLayer) {
  world.ignoreLayerCollision(0, 5);
  makeFloor();
  SceneObject& box = makeBox("Box", {0.f, 0.5f, 0.f});
  simulate(0.5);
  ASSERT_NEAR(height(box), 0.5f, 0.02f);
  box.setLayer(5);
  simulate(1.0);
  EXPECT_LT(height(box), -2.f);
}

TEST_F(LayersAndRays, TriggersObeyTheMatrixToo) {
  SceneObject& volume = makeTrigger("Volume", {0.f, 0.f, 0.f}, {4.f, 4.f, 4.f});
  volume.setLayer(3);
  world.ignoreLayerCollision(3, 4);
  auto& log = volume.add<physics_test::ContactLog>();
  SceneObject& ball = makeSphere("Ball", {0.f, 0.f, 0.f}, 0.5f, 1.f);
  // Without gravity the ball stays in the middle of the volume, so the enter event further down
  // can come from nothing but the change in the matrix.
  bodyOf(ball).setUseGravity(false);
  ball.setLayer(4);
  simulate(0.1);
  EXPECT_TRUE(log.lines.empty());
  world.ignoreLayerCollision(3, 4, false);
  simulate(0.1);
  // The whole log is compared, so the event must come once and not again on each of the five
  // steps.
  EXPECT_EQ(log.lines, std::vector<std::string>{"enter:Ball"});
}

struct ShapeCase {
  const char* what;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*make)(SceneObject&);
  float distance;   // from the ray's start, straight down from (0.3, 10, 0)
  glm::vec3 normal;
};

class RayShapes : public LayersAndRays, public ::testing::WithParamInterface<ShapeCase> {};

// Each kind of collider, its object turned and moved, hit from above: the point and normal
// come out to the millimetre.
TEST_P(RayShapes, ARayMeetsEachShapeWhereItIs) {
  const ShapeCase& c = GetParam();
  SceneObject& o = SceneObject::create("Shape");
  o.transform().setPosition({0.f, 2.f, 0.f});
  c.make(o);
  RaycastHit hit;
  // The ray comes down at x = 0.3, off the middle, so that round shapes give a tilted normal.
  ASSERT_TRUE(world.raycast({0.3f, 10.f, 0.f}, {0.f, -1.f, 0.f}, hit)) << c.what;
  EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
  EXPECT_NEAR(hit.point.y, 10.f - c.distance, 1e-3f) << c.what;
  EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.f, 1e-3f) << c.what;
  EXPECT_EQ(&hit.collider->object(), &o);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, RayShapes,
    ::testing::Values(
        // Top face at y = 3.
        ShapeCase{"box", [](SceneObject& o) { o.add<engine::BoxCollider>(glm::vec3(2.f)); }, 7.f, {0.f, 1.f, 0.f}},
        // Turned 90° about z, the 4 × 1 box stands 4 high: top at 4.
        ShapeCase{"turned box",
                  [](SceneObject& o) {
                    // The object is turned before the collider is added, so the collider has to
                    // take up a rotation that is already there.
                    o.transform().setRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 0, 1)));
                    o.add<engine::BoxCollider>(glm::vec3(4.f, 1.f, 1.f));
                  },
                  6.f, {0.f, 1.f, 0.f}},
        // Radius 1 about (0, 2, 0), met 0.3 off its middle.
        ShapeCase{"sphere", [](SceneObject& o) { o.add<engine::SphereCollider>(1.f); }, 8.f - std::sqrt(1.f - 0.09f),
                  {0.3f, std::sqrt(1.f - 0.09f), 0.f}},
        // Upright, 4 high, radius 0.5: its top cap's peak at 4, met 0.3 off the axis.
        ShapeCase{"capsule", [](SceneObject& o) { o.add<engine::CapsuleCollider>(0.5f, 4.f); },
                  10.f - (3.5f + std::sqrt(0.25f - 0.09f)), {0.6f, std::sqrt(1.f - 0.36f), 0.f}},
        // Lying along x: its cylinder's top at 2.5.
        ShapeCase{"lying capsule", [](SceneObject& o) { o.add<engine::CapsuleCollider>(0.5f, 4.f, 0); }, 7.5f,
                  {0.f, 1.f, 0.f}},
        // A ramp of triangles rising along +z, its surface at y = 2 over the ray.
        ShapeCase{"mesh",
                  [](SceneObject& o) {
                    auto m = std::make_shared<engine::TriangleMesh>();
                    // The four corners share y = 0, so the surface lies level at the object's
                    // height of 2 and its normal is straight up.
                    m->vertices = {{-2.f, 0.f, -2.f}, {2.f, 0.f, -2.f}, {-2.f, 0.f, 2.f}, {2.f, 0.f, 2.f}};
                    // The order of the corners makes both triangles face +y, towards the ray. The
                    // ray lands in the second one, off the shared diagonal x + z = 0.
                    m->indices = {0, 2, 1, 1, 2, 3};
                    o.add<engine::MeshCollider>(m);
                  },
                  8.f, {0.f, 1.f, 0.f}}),
    [](const auto& info) { return std::to_string(info.index); });

// The origin lies inside the 2 m box, which must not count as a hit at distance 0 or at its far
// face.
TEST_F(LayersAndRays, ARayStartingInsideAColliderPassesOutOfIt) {
  makeBox("Around", {0.f, 0.f, 0.f}, glm::vec3(2.f), 0.f);
  makeBox("Ahead", {0.f, 0.f, 5.f}, glm::vec3(1.f), 0.f);
  RaycastHit hit;
  ASSERT_TRUE(world.raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, hit));
  EXPECT_EQ(hit.collider->object().name(), "Ahead");
}

TEST_F(LayersAndRays, BrokenMeshesAndBadLayersAreReportedAndSurvived) {
  // The capture has to exist before the broken objects are made, or their reports would be missed.
  const testing_support::LogCapture reports;
  auto bad = std::make_shared<engine::TriangleMesh>();
  bad->vertices = {{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}};
  // Index 2 needs a third vertex and there are two, so the collider is refused and stays out of
  // the world.
  bad->indices = {0, 1, 2};
  SceneObject& ramp = SceneObject::create("BrokenRamp");
  auto& mesh = ramp.add<engine::MeshCollider>(bad);
  EXPECT_FALSE(mesh.inWorld());
  SceneObject& odd = SceneObject::create("OddLayer");
  odd.setLayer(40);
  odd.add<engine::BoxCollider>();
  // Exactly one report for each mistake, in the order they were made; the lines below read them by
  // position.
  ASSERT_EQ(reports.lines().size(), 2u) << reports.all();
  const std::string& meshReport = reports.lines()[0].second;
  EXPECT_NE(meshReport.find("'BrokenRamp'"), std::string::npos) << meshReport;
  EXPECT_NE(meshReport.find("index 2"), std::string::npos) << meshReport;
  EXPECT_NE(reports.lines()[1].second.find("layer 40"), std::string::npos) << reports.all();
  // Mended, the mesh joins the world.
  bad->vertices.push_back({0.f, 0.f, 1.f});
  // The same mesh pointer is handed over again, so setMesh must check the contents afresh even
  // when the pointer has not changed.
  mesh.setMesh(bad);
  EXPECT_TRUE(mesh.inWorld());
  simulate(0.1);
}

}  // namespace
