/*
 * Checks which trigger and collision events reach the components of both objects involved, how
 * often and with what contact data. Most scenes use a ball without gravity, so that its place at a
 * given time is simple arithmetic, and a ContactLog that records events as text such as
 * enter:Volume. Time is advanced in stages and the whole list compared, which catches doubled,
 * missing and misordered events alike. Several small components act from inside their own
 * handlers, hiding or destroying objects while events are being delivered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using engine::SceneObject;
using physics_test::ContactLog;

class Events : public physics_test::PhysicsFixture {
 protected:
  // A ball flying at constant speed (no gravity).
  SceneObject& flyingBall(const std::string& name, const glm::vec3& from, const glm::vec3& velocity) {
    SceneObject& ball = makeSphere(name, from, 0.5f, 1.f);
    bodyOf(ball).setUseGravity(false);
    bodyOf(ball).setVelocity(velocity);
    return ball;
  }
};

TEST_F(Events, TriggerEnterFiresOncePerEntryAndLeaveOnce) {
  SceneObject& volume = makeTrigger("Volume", {0.f, 0.f, 5.f}, {4.f, 4.f, 2.f}, "Savepoint");
  SceneObject& ball = flyingBall("Ball", {0.f, 0.f, -3.f}, {0.f, 0.f, 5.f});
  auto& ballLog = ball.add<ContactLog>();
  auto& volumeLog = volume.add<ContactLog>();

  // The volume spans z = 4 to 6 and the ball's radius is 0.5, so they touch while its centre is
  // between 3.5 and 6.5. At 5 m/s from -3 the centre is at 1.5 after 0.9 s, at 4 after 1.4 s and
  // at 9 after 2.4 s.
  simulate(0.9);
  EXPECT_TRUE(ballLog.lines.empty()) << "not there yet";
  simulate(0.5);
  EXPECT_EQ(ballLog.lines, std::vector<std::string>{"enter:Volume"}) << "inside: one enter, however many steps";
  simulate(1.0);
  EXPECT_EQ(ballLog.lines, (std::vector<std::string>{"enter:Volume", "exit:Volume"}));
  EXPECT_EQ(volumeLog.lines, (std::vector<std::string>{"enter:Ball", "exit:Ball"})) << "the volume hears it too";
  EXPECT_TRUE(volumeLog.hits.empty()) << "a trigger blocks nothing";
  EXPECT_GT(ball.transform().position().z, 7.f) << "the ball went straight through";

  // Back through it: a second entry.
  bodyOf(ball).setVelocity({0.f, 0.f, -5.f});
  // Flying back from about z = 9 it reaches 5 in this time, so it is inside again but has not yet
  // left: an enter without an exit.
  simulate(0.8);
  EXPECT_EQ(ballLog.lines, (std::vector<std::string>{"enter:Volume", "exit:Volume", "enter:Volume"}));
}

TEST_F(Events, ThingsOnlyNearATriggerDoNotEnterIt) {
  SceneObject& volume = makeTrigger("Volume", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f});
  auto& volumeLog = volume.add<ContactLog>();
  // The volume's face is at z = 1 and the ball reaches down to 1.51 - 0.5 = 1.01. Bounding volumes
  // with some margin could overlap here, so events must rest on the exact shapes.
  SceneObject& ball = flyingBall("Ball", {0.f, 0.f, 1.51f}, {0.f, 0.f, 0.f});
  simulate(0.5);
  EXPECT_TRUE(volumeLog.lines.empty()) << "a centimetre away is outside";
  ball.transform().setPosition({0.f, 0.f, 1.4f});
  simulate(0.1);
  EXPECT_EQ(volumeLog.lines, std::vector<std::string>{"enter:Ball"});
}

TEST_F(Events, AColliderTakenOutOfTheWorldEndsItsPairsWithALeave) {
  SceneObject& volume = makeTrigger("Volume", {0.f, 0.f, 0.f}, {4.f, 4.f, 4.f});
  SceneObject& ball = flyingBall("Ball", {0.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
  auto& ballLog = ball.add<ContactLog>();
  simulate(0.1);
  ASSERT_EQ(ballLog.lines, std::vector<std::string>{"enter:Volume"});
  // Nothing moves apart here. Removing the collider alone has to end the overlap and tell the ball
  // so.
  volume.get<engine::BoxCollider>()->setEnabled(false);
  simulate(0.1);
  EXPECT_EQ(ballLog.lines, (std::vector<std::string>{"enter:Volume", "exit:Volume"}));
  volume.get<engine::BoxCollider>()->setEnabled(true);
  simulate(0.1);
  EXPECT_EQ(ballLog.lines.back(), "enter:Volume") << "back in the world, it is entered again";
  // Destroyed, it ends its pairs silently: nothing may name it any more.
  volume.destroy();
  simulate(0.1);
  // The three lines are the enter, exit and enter from before. The destroyed volume adds no
  // fourth.
  EXPECT_EQ(ballLog.lines.size(), 3u);
}

// Turns its object a little each physics step.
class Turner : public engine::Component {
 public:
  // The volume is turned through its transform, not by a velocity, so its collider must be moved
  // each step without being taken for a new one.
  void onPhysicsStep() override { transform().rotate({3.f, 7.f, 1.f}, engine::Space::World); }
};

TEST_F(Events, CollidersThatTurnStayEnteredWhileTheyTurn) {
  // A volume turned by hand about a ball resting in its middle...
  SceneObject& turning = makeTrigger("Turning", {0.f, 0.f, 0.f}, {4.f, 4.f, 4.f});
  turning.add<Turner>();
  SceneObject& ball = flyingBall("Ball", {0.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
  auto& ballLog = ball.add<ContactLog>();
  // ... and a spinning body, with a part on a child object, in the middle of a volume.
  SceneObject& volume = makeTrigger("Volume", {20.f, 0.f, 0.f}, {6.f, 6.f, 6.f});
  auto& volumeLog = volume.add<ContactLog>();
  SceneObject& spinner = flyingBall("Spinner", {20.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
  bodyOf(spinner).setAngularVelocity({1.3f, 2.1f, 0.7f});
  SceneObject& part = SceneObject::create("Part", &spinner);
  part.transform().setLocalPosition({0.f, 0.f, 1.f});
  // The part reaches 1.3 m from the spinner's centre and the volume's faces are 3 m away, so this
  // pair stays overlapped too. As a second collider it gets an enter of its own.
  part.add<engine::SphereCollider>(0.3f);

  simulate(2.0);
  EXPECT_EQ(ballLog.lines, std::vector<std::string>{"enter:Turning"}) << "entered once, however it turns";
  EXPECT_EQ(volumeLog.lines, (std::vector<std::string>{"enter:Spinner", "enter:Part"}));
  EXPECT_LT(turning.transform().up().y, 0.99f) << "the volume really turned";
  EXPECT_LT(spinner.transform().forward().z, 0.99f) << "and so did the body";
}

TEST_F(Events, DisabledComponentsOfAShownObjectStillHearTriggersAndCollisions) {
  makeFloor();
  SceneObject& volume = makeTrigger("Volume", {0.f, 0.f, 5.f}, {4.f, 4.f, 2.f});
  SceneObject& ball = flyingBall("Ball", {0.f, 1.f, 3.f}, {0.f, 0.f, 5.f});
  auto& ballLog = ball.add<ContactLog>();
  auto& volumeLog = volume.add<ContactLog>();
  ballLog.setEnabled(false);
  volumeLog.setEnabled(false);
  simulate(1.0);
  // Disabling a component does not silence its contact events. In one second the ball goes from z
  // = 3 to about 8, right through the volume.
  EXPECT_EQ(ballLog.lines, (std::vector<std::string>{"enter:Volume", "exit:Volume"}));
  EXPECT_EQ(volumeLog.lines, (std::vector<std::string>{"enter:Ball", "exit:Ball"}));

  SceneObject& crate = makeBox("Crate", {0.f, 1.f, -4.f});
  auto& crateLog = crate.add<ContactLog>();
  crateLog.setEnabled(false);
  simulate(1.0);
  EXPECT_EQ(crateLog.hits.size(), 1u) << "landing on the floor";
}

// Hides its own object when anything enters it, as a collected star does.
class HideOnEnter : public engine::Component {
 public:
  int entries = 0;
  // Hiding happens inside the handler, while another enter for the same star may still be waiting
  // to be delivered. The counter shows whether that one arrives.
  void onTriggerEnter(engine::Collider&) override {
    ++entries;
    object().hide();
  }
};

TEST_F(Events, AVolumeHiddenByItsHandlerHearsNoMoreFromTheSameStep) {
  SceneObject& star = makeTrigger("Star", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, "Star");
  auto& collect = star.add<HideOnEnter>();
  // A body with two colliders that reach the star in the same step.
  SceneObject& body = flyingBall("Vehicle", {-0.6f, 0.f, 0.f}, {0.f, 0.f, 0.f});
  SceneObject& part = SceneObject::create("Part", &body);
  part.transform().setLocalPosition({1.2f, 0.f, 0.f});
  // The body's sphere reaches from x = -1.1 to -0.1 and this one from 0.1 to 1.1, so both overlap
  // the star, which spans -0.5 to 0.5, from the first step on.
  part.add<engine::SphereCollider>(0.5f);
  auto& vehicleLog = body.add<ContactLog>();
  simulateSteps(1);
  // The first enter hides the star, so the second pair of the same step must be dropped, for the
  // star and for the vehicle alike.
  EXPECT_EQ(collect.entries, 1);
  EXPECT_EQ(vehicleLog.lines, std::vector<std::string>{"enter:Star"}) << "one star, collected once";
  simulate(0.2);
  // The star left the world: the pair that was heard ends with one leave, the other
  // (never heard) ends silently.
  EXPECT_EQ(vehicleLog.lines, (std::vector<std::string>{"enter:Star", "exit:Star"}));
}

// Destroys whatever hits it, and itself.
class DestroyOnHit : public engine::Component {
 public:
  // Both objects of the pair are destroyed from within the call that reports it, so event delivery
  // must cope with either side going away under it.
  void onCollisionEnter(const engine::Collision& c) override {
    c.object().destroy();
    object().destroy();
  }
};

TEST_F(Events, HandlersMayDestroyBothSides) {
  makeFloor();
  SceneObject& a = makeBox("A", {0.f, 1.f, 0.f});
  a.add<DestroyOnHit>();
  // Both boxes fall alike, so B is still a metre above A when A lands after about 0.3 s and takes
  // the floor away.
  SceneObject& b = makeBox("B", {0.f, 3.f, 0.f});
  auto& bLog = b.add<ContactLog>();
  simulate(2.0);
  EXPECT_EQ(engine.runtime().find("A"), nullptr);
  EXPECT_EQ(engine.runtime().find("Floor"), nullptr) << "A took the floor with it";
  // The one body left is B, which goes on falling: two seconds from y = 3 bring it to about -16.
  EXPECT_EQ(world.stats().bodies, 1u);
  EXPECT_TRUE(bLog.lines.empty()) << "B found nothing left to land on";
  EXPECT_LT(height(b), -5.f);
}

struct HitCase {
  const char* what;
  glm::vec3 velocity;
  // Range in which the absolute cosine between normal and horizontal velocity must lie, both ends
  // included.
  float minCos, maxCos;
};

class HitAngles : public Events, public ::testing::WithParamInterface<HitCase> {};

// A ball against a wall facing -z: |cos| between the contact normal and the relative
// velocity (vertical part removed) tells a head-on hit from a graze.
TEST_P(HitAngles, ContactNormalAgainstTheRelativeVelocity) {
  const HitCase& c = GetParam();
  makeBox("Wall", {0.f, 0.f, 5.f}, {40.f, 10.f, 1.f}, 0.f);
  // The ball's front is at 3.8 + 0.5 = 4.3 and the wall's face at 4.5. Even the grazing ball, with
  // 0.4 m/s towards the wall, gets there in half a second, having slid 5 m along a wall that is 40
  // m wide.
  SceneObject& ball = flyingBall("Ball", {-5.f, 0.f, 3.8f}, c.velocity);  // 20 cm short of it
  auto& log = ball.add<ContactLog>();
  simulate(1.0);
  ASSERT_EQ(log.hits.size(), 1u);
  const engine::Collision& hit = log.hits[0];
  // The first contact is read next, so there has to be one.
  ASSERT_GT(hit.contactCount, 0);
  const glm::vec3 n = hit.contacts()[0].normal;
  EXPECT_NEAR(n.z, -1.f, 0.02f) << "the normal points from the wall towards the ball";
  glm::vec3 v = hit.relativeVelocity;
  v.y = 0.f;
  ASSERT_GT(glm::length(v), 1.f) << "the speed before the hit, not after it";
  // The sign depends on which side the velocity is taken from, so it is dropped: 1 is straight in
  // and 0 is along the wall. The grazing case gives about 0.4 / 10 = 0.04, and 45 degrees gives
  // 0.71.
  const float cosine = std::fabs(glm::dot(glm::normalize(v), n));
  EXPECT_GE(cosine, c.minCos) << c.what;
  EXPECT_LE(cosine, c.maxCos) << c.what;
  EXPECT_LT(glm::dot(hit.impulse, glm::vec3(0, 0, 1)), 0.f) << "the wall pushed the ball back";
}

INSTANTIATE_TEST_SUITE_P(Physics, HitAngles,
                         ::testing::Values(HitCase{"head-on", {0.f, 0.f, 10.f}, 0.99f, 1.f},
                                           HitCase{"grazing", {10.f, 0.f, 0.4f}, 0.f, 0.1f},
                                           HitCase{"at 45 degrees", {5.f, 0.f, 5.f}, 0.65f, 0.75f}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so
                           // "head-on" becomes head_on and "at 45 degrees" becomes at_45_degrees.
                           // The results must stay distinct, as two cases may not share a name.
                           std::string n = info.param.what;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST_F(Events, AHeadOnStopPassesTheBodysMomentumAsImpulse) {
  makeBox("Wall", {0.f, 0.f, 5.f}, {40.f, 10.f, 1.f}, 0.f);
  SceneObject& ball = flyingBall("Ball", {0.f, 0.f, 0.f}, {0.f, 0.f, 10.f});
  bodyOf(ball).setMass(3.f);
  auto& log = ball.add<ContactLog>();
  simulate(1.0);
  ASSERT_EQ(log.hits.size(), 1u);
  // Impulse is the change of momentum, 3 * 10 = 30 along z, and is negative because it pushes the
  // ball back. The wide tolerance allows for a small rebound or for speed lost before the hit.
  EXPECT_NEAR(-log.hits[0].impulse.z, 30.f, 6.f) << "3 kg at 10 m/s, stopped dead";
  EXPECT_LT(bodyOf(ball).speed(), 0.5f);
}

}  // namespace
