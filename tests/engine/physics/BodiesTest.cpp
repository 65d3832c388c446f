/*
 * Runs small physics scenes to check how rigid bodies fall, rest, sleep, collide and follow
 * changes made to their objects. A test builds its objects with the fixture's helpers, advances
 * time with simulate, given in seconds, and then compares transforms, velocities or logged
 * contacts with values worked out by hand. Contact logs are added before time runs, so that they
 * hear the first touch. Tolerances leave room for stepped integration and for a resting body's
 * slight offset from the exact surface.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::BodyConstraints;
using engine::RigidBody;
using engine::SceneObject;
using physics_test::ContactLog;

class Bodies : public physics_test::PhysicsFixture {};

TEST_F(Bodies, AFallingBoxLandsAndRestsOnTheFloor) {
  SceneObject& floor = makeFloor();
  SceneObject& box = makeBox("Box", {0.f, 5.f, 0.f});
  auto& boxLog = box.add<ContactLog>();
  auto& floorLog = floor.add<ContactLog>();

  // The box has 4.5 m to fall before its underside meets the floor, which takes about 0.96 s, so
  // the next three seconds are mostly for settling.
  simulate(1.0);
  EXPECT_LT(height(box), 4.f) << "it falls";
  simulate(3.0);
  EXPECT_NEAR(height(box), 0.5f, 0.02f) << "resting on the floor, half its size above it";
  EXPECT_LT(bodyOf(box).speed(), 0.05f);
  const float rested = height(box);
  simulate(2.0);
  EXPECT_NEAR(height(box), rested, 0.002f) << "and stays there";
  // One landing, heard on both sides.
  EXPECT_EQ(boxLog.lines, std::vector<std::string>{"hit:Floor"});
  EXPECT_EQ(floorLog.lines, std::vector<std::string>{"hit:Box"});
}

TEST_F(Bodies, KinematicStopsAMovingBodyDeadAndReleasingItLetsItFallFromRest) {
  SceneObject& box = makeBox("Box", {0.f, 20.f, 0.f});
  RigidBody& body = bodyOf(box);
  body.setVelocity({8.f, 0.f, 0.f});
  simulate(0.5);
  // At 8 m/s for half a second it should be near x = 4. This makes sure there was real motion to
  // stop.
  ASSERT_GT(box.transform().position().x, 3.f);

  body.setKinematic(true);
  const glm::vec3 stopped = box.transform().position();
  simulate(1.0);
  EXPECT_EQ(box.transform().position(), stopped) << "a kinematic body stays where it was put";
  EXPECT_EQ(body.velocity(), glm::vec3(0.f));

  body.setKinematic(false);
  simulate(0.5);
  const glm::vec3 p = box.transform().position();
  EXPECT_NEAR(p.x, stopped.x, 1e-3f) << "released from rest: no sideways speed is left";
  // From rest, half a second of gravity gives 0.5 * 9.81 * 0.25, about 1.23 m. Any fall speed kept
  // from before the stop would make the drop much longer.
  EXPECT_NEAR(stopped.y - p.y, 0.5f * 9.81f * 0.25f, 0.15f) << "it falls under gravity";
}

TEST_F(Bodies, AKinematicBodyMovedByItsTransformPushesADynamicOne) {
  makeFloor();
  SceneObject& pusher = makeBox("Pusher", {-2.f, 0.5f, 0.f});
  bodyOf(pusher).setKinematic(true);
  SceneObject& box = makeBox("Box", {0.f, 0.5f, 0.f});
  simulate(0.5);
  for (int i = 0; i < 100; ++i) {
    // A hundred moves of 0.04 m take the pusher from x = -2 to 2. One step runs after each move,
    // so the box is met by a series of small advances and not by one jump past it.
    pusher.transform().translate({0.04f, 0.f, 0.f}, engine::Space::World);
    simulateSteps(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 2.f, 1e-3f) << "moved only by its transform";
  // The pusher ends with its front face at x = 2.5 and the box is half a metre deep from its
  // centre, so a box really ahead of it is near x = 3.
  EXPECT_GT(box.transform().position().x, 2.5f) << "the box was shoved ahead of it";
}

TEST_F(Bodies, MovingADynamicBodysObjectByHandTeleportsIt) {
  makeFloor();
  SceneObject& box = makeBox("Box", {0.f, 0.5f, 0.f});
  simulate(0.5);
  // The new place is both sideways and in the air, which shows that x is kept while gravity goes
  // on acting: the 2.5 m drop takes about 0.7 s of the 2 s given.
  box.transform().setPosition({10.f, 3.f, 0.f});
  simulate(2.0);
  EXPECT_NEAR(box.transform().position().x, 10.f, 0.01f);
  EXPECT_NEAR(height(box), 0.5f, 0.02f) << "it fell from where it was put";
}

TEST_F(Bodies, MoveRotationTurnsADynamicBodyAtOnceAndKeepsItsMotion) {
  SceneObject& box = makeBox("Box", {0.f, 20.f, 0.f});
  RigidBody& body = bodyOf(box);
  body.setUseGravity(false);
  body.setVelocity({0.f, 0.f, 2.f});
  simulate(0.2);
  const glm::quat turned = glm::angleAxis(glm::radians(30.f), glm::vec3(0, 0, 1));
  body.moveRotation(turned);
  // No step runs between the call and this check, so the turn has to show in the transform
  // immediately. Two unit quaternions for the same rotation have a dot product of 1 or -1.
  EXPECT_NEAR(glm::dot(box.transform().rotation(), turned), 1.f, 1e-5f);
  simulate(0.5);
  // After stepping, the rotation may come back with its sign flipped, which is still the same
  // rotation, hence the absolute value.
  EXPECT_NEAR(std::fabs(glm::dot(box.transform().rotation(), turned)), 1.f, 1e-4f) << "it stays turned";
  EXPECT_NEAR(body.velocity().z, 2.f, 1e-3f);
}

TEST_F(Bodies, CollidersOnChildObjectsArePartOfTheBody) {
  makeFloor();
  SceneObject& root = SceneObject::create("Root");
  root.transform().setPosition({0.f, 3.f, 0.f});
  // The root has a body but no collider of its own, so whatever holds it up must come from the
  // child.
  root.add<RigidBody>().setMass(2.f);
  SceneObject& leg = SceneObject::create("Leg", &root);
  leg.transform().setLocalPosition({0.f, -1.f, 0.f});
  leg.add<engine::SphereCollider>(0.25f);
  auto& rootLog = root.add<ContactLog>();
  auto& legLog = leg.add<ContactLog>();

  simulate(3.0);
  // The sphere's centre hangs 1 m under the root and its radius is 0.25, so the root rests at 1 +
  // 0.25.
  EXPECT_NEAR(height(root), 1.25f, 0.03f) << "it stands on the child's sphere, a metre under its origin";
  EXPECT_EQ(rootLog.lines, std::vector<std::string>{"hit:Floor"}) << "the body's object hears its parts' hits";
  EXPECT_EQ(legLog.lines, std::vector<std::string>{"hit:Floor"}) << "and so does the part's own object";
  ASSERT_EQ(rootLog.hits.size(), 1u);
  // Though the root's log records the hit, the collision still names the leg's collider, so a
  // handler can tell which part was struck.
  EXPECT_EQ(&rootLog.hits[0].thisCollider->object(), &leg);
  EXPECT_EQ(leg.get<engine::SphereCollider>()->attachedRigidBody(), root.get<RigidBody>());
}

TEST_F(Bodies, ScalingABodysObjectOrOneOfItsPartsResizesItsShape) {
  makeFloor();
  SceneObject& box = makeBox("Box", {0.f, 0.5f, 0.f});
  SceneObject& root = SceneObject::create("Root");
  root.transform().setPosition({5.f, 1.25f, 0.f});
  root.add<RigidBody>();
  SceneObject& leg = SceneObject::create("Leg", &root);
  leg.transform().setLocalPosition({0.f, -1.f, 0.f});
  leg.add<engine::SphereCollider>(0.25f);
  simulate(3.0);
  ASSERT_NEAR(height(box), 0.5f, 0.02f);
  ASSERT_NEAR(height(root), 1.25f, 0.03f);
  // Both objects are scaled while already resting, so the shapes of live bodies have to be
  // rebuilt. The leg's own scale doubles its radius to 0.5 but leaves its offset of 1 m alone,
  // which gives a root height of 1.5.
  box.transform().setLocalScale(glm::vec3(2.f));
  leg.transform().setLocalScale(glm::vec3(2.f));
  simulate(1.0);
  EXPECT_NEAR(height(box), 1.f, 0.02f) << "the box is twice its size";
  EXPECT_NEAR(height(root), 1.5f, 0.03f) << "and so is the sphere it stands on";
}

TEST_F(Bodies, ASleepingBodyWakesWhenItsShapeChanges) {
  makeFloor();
  SceneObject& box = makeBox("Box", {0.f, 0.5f, 0.f});
  simulate(4.0);
  // The body must really be asleep here, or the test would pass without any waking.
  ASSERT_TRUE(bodyOf(box).isSleeping());
  box.get<engine::BoxCollider>()->setSize(glm::vec3(2.f));
  simulate(1.0);
  EXPECT_NEAR(height(box), 1.f, 0.02f) << "grown into the floor, it is pushed out of it";

  // A body resting on a leg that is then switched off comes down on what it has left.
  SceneObject& table = makeBox("Table", {5.f, 1.25f, 0.f}, {1.f, 0.5f, 1.f});
  SceneObject& leg = SceneObject::create("Leg", &table);
  leg.transform().setLocalPosition({0.f, -0.75f, 0.f});
  // The leg is 1 m tall and centred 0.75 under the table, so it spans y = 0 to 1 and carries the
  // underside of the top, which is 0.5 thick and centred at 1.25.
  leg.add<engine::BoxCollider>(glm::vec3(0.2f, 1.f, 0.2f));
  simulate(4.0);
  ASSERT_TRUE(bodyOf(table).isSleeping());
  ASSERT_NEAR(height(table), 1.25f, 0.02f);
  leg.get<engine::BoxCollider>()->setEnabled(false);
  simulate(1.0);
  // With the leg out, half the top's thickness is what remains between its centre and the floor.
  EXPECT_NEAR(height(table), 0.25f, 0.02f);
}

TEST_F(Bodies, FrozenRotationKeepsATallBodyFromToppling) {
  struct Case {
    BodyConstraints constraints;
    bool topples;
  };
  // Pushed sideways at the top, about its own forward axis.
  for (const Case& c : {Case{BodyConstraints::None, true}, Case{BodyConstraints::FreezeRotationZ, false}}) {
    SceneObject& pole = makeBox("Pole", {0.f, 1.5f, 0.f}, {0.3f, 3.f, 0.3f}, 10.f);
    // Constraints are meant to follow the body's own axes. Without this turn local and world z
    // would be the same line, and the test could not tell the two readings apart.
    pole.transform().setRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));  // turned: local z is world x
    SceneObject& ground = makeFloor();
    bodyOf(pole).setConstraints(c.constraints);
    simulate(0.2);
    // A push along world z, 1.4 m above the centre, gives a torque about world x, which is the
    // pole's local z after the turn. That is the axis the second case freezes.
    bodyOf(pole).addForceAtPosition({0.f, 0.f, 400.f}, pole.transform().position() + glm::vec3(0.f, 1.4f, 0.f),
                                    engine::ForceMode::Impulse);
    simulate(2.0);
    // Rounding can bring up().y slightly above 1, where acos gives NaN, so it is clamped first.
    const float tilt = glm::degrees(std::acos(glm::clamp(pole.transform().up().y, -1.f, 1.f)));
    if (c.topples)
      EXPECT_GT(tilt, 45.f) << "free to roll, it falls over";
    else
      EXPECT_LT(tilt, 1.f) << "with its roll frozen it stays upright";
    // The next case builds its own pole and ground at the same places. These are destroyed and one
    // frame is run, so that the cases don't share a scene.
    pole.destroy();
    ground.destroy();
    runFrames(1, 0.f);
  }
}

TEST_F(Bodies, TheCentreOfMassFollowsTheCollidersUntilSet) {
  SceneObject& root = SceneObject::create("Root");
  root.transform().setPosition({0.f, 10.f, 0.f});
  auto& body = root.add<RigidBody>();
  root.add<engine::BoxCollider>(glm::vec3(1.f), glm::vec3(1.f, 0.f, 0.f));
  root.add<engine::BoxCollider>(glm::vec3(1.f), glm::vec3(-3.f, 0.f, 0.f));
  // The box centres are at x = 1 and x = -3 with equal weight, so the mean is -1. It is read
  // without a step, so adding a collider has to be enough to update it.
  EXPECT_NEAR(body.centerOfMass().x, -1.f, 1e-5f) << "the middle of two equal boxes";
  body.setCenterOfMass({0.f, -0.5f, 0.f});
  EXPECT_EQ(body.centerOfMass(), glm::vec3(0.f, -0.5f, 0.f));
  EXPECT_NEAR(body.worldCenterOfMass().y, 9.5f, 1e-5f);
  EXPECT_EQ(root.transform().position(), glm::vec3(0.f, 10.f, 0.f)) << "moving the centre does not move the object";
  body.resetCenterOfMass();
  EXPECT_NEAR(body.centerOfMass().x, -1.f, 1e-5f);
}

TEST_F(Bodies, AMassThatIsNotPositiveIsRefusedAndReported) {
  // The capture has to exist before the bad masses are set, since their reports are what it is
  // there to collect.
  const testing_support::LogCapture reports;
  SceneObject& box = makeBox("Crate", {0.f, 1.f, 0.f}, glm::vec3(1.f), 3.f);
  bodyOf(box).setMass(0.f);
  bodyOf(box).setMass(-2.f);
  // A refused value leaves the earlier mass in place, and each of the two calls adds one report.
  EXPECT_EQ(bodyOf(box).mass(), 3.f);
  ASSERT_EQ(reports.lines().size(), 2u) << reports.all();
  EXPECT_NE(reports.lines()[0].second.find("'Crate'"), std::string::npos) << reports.all();
}

TEST_F(Bodies, HidingABodyTakesItOutAndShowingItBringsItBackWithItsVelocity) {
  SceneObject& box = makeBox("Box", {0.f, 50.f, 0.f});
  bodyOf(box).setUseGravity(false);
  bodyOf(box).setVelocity({0.f, 0.f, 5.f});
  box.hide();
  EXPECT_EQ(world.stats().bodies, 0u);
  simulate(1.0);
  EXPECT_EQ(box.transform().position(), glm::vec3(0.f, 50.f, 0.f));
  box.show();
  simulate(1.0);
  // One second at 5 m/s from z = 0 gives 5. The second spent hidden adds nothing, and the velocity
  // did not have to be set again.
  EXPECT_NEAR(box.transform().position().z, 5.f, 0.01f);
}

}  // namespace
