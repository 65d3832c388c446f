/*
 * Drives carts and bikes on wheel colliders and checks the suspension, grip, motor, brakes and
 * steering against figures worked out by hand. Each test puts a vehicle on a floor, lets it settle
 * on its springs first, and then sets torques, velocities or wheel state and runs on. The expected
 * numbers depend on the masses, radii and springs chosen in makeCart and makeBike, so a change
 * there has to be carried over here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/physics/Collider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using engine::WheelHit;
using physics_test::Bike;
using physics_test::Cart;

class Wheels : public physics_test::PhysicsFixture {
 protected:
  // Lowest and highest height of an object over a stretch of time.
  std::pair<float, float> heightRange(const engine::SceneObject& o, double seconds) {
    // Starting values far outside any height, so the first sample replaces both. A stretch shorter
    // than one step takes no sample and returns them as they are.
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < int(seconds / engine::Time::kPhysicsStep); ++i) {
      simulateSteps(1);
      lo = std::min(lo, height(o));
      hi = std::max(hi, height(o));
    }
    return {lo, hi};
  }
  // The part of the velocity along the cart's own forward axis: sliding sideways adds nothing and
  // rolling back is negative.
  static float forwardSpeed(const Cart& cart) { return glm::dot(cart.body->velocity(), cart.root->transform().forward()); }
};

TEST_F(Wheels, ACartSettlesWithItsWheelsAtTheTargetPosition) {
  makeFloor();
  Cart cart = makeCart({0.f, 0.6f, 0.f});
  simulate(2.0);
  for (auto* w : cart.wheels) {
    ASSERT_TRUE(w->isGrounded());
    glm::vec3 at;
    glm::quat turned;
    w->worldPose(at, turned);
    // Half of the 0.3 m travel is left below the suspension top.
    EXPECT_NEAR(w->transform().position().y - at.y, 0.15f, 0.01f);
    EXPECT_NEAR(at.y, 0.35f, 0.01f) << "the wheel sits on the floor";
    WheelHit hit;
    ASSERT_TRUE(w->groundHit(hit));
    // That is 981 N. The wheel's own 20 kg is not part of it, as its further 196 N would fall
    // outside the tolerance.
    EXPECT_NEAR(hit.force, 400.f * 9.81f / 4.f, 60.f) << "each wheel carries a quarter of the cart";
    EXPECT_EQ(hit.collider->object().name(), "Floor");
  }
  EXPECT_NEAR(cart.body->speed(), 0.f, 0.01f);
}

TEST_F(Wheels, ACartAcceleratesUnderMotorTorqueWithRpmMatchingItsSpeed) {
  makeFloor();
  Cart cart = makeCart({0.f, 0.6f, 0.f});
  simulate(1.0);
  // Two wheels at 300 N·m and radius 0.35 push with about 1714 N. The four wheels weigh like
  // another 40 kg when spun up, so the cart gains about 3.9 m/s each second: near 3.9 at the first
  // reading and 7.8 more at the second.
  cart.drive(300.f);
  simulate(1.0);
  const float early = forwardSpeed(cart);
  simulate(2.0);
  const float later = forwardSpeed(cart);
  EXPECT_GT(early, 2.f);
  EXPECT_GT(later, early + 5.f) << "it keeps gaining speed";
  EXPECT_NEAR(cart.root->transform().position().x, 0.f, 0.05f) << "straight ahead";
  // Rolling without slipping: rpm = speed / circumference × 60, on every wheel.
  const float rolling = later / (glm::two_pi<float>() * 0.35f) * 60.f;
  for (auto* w : cart.wheels) EXPECT_NEAR(w->rpm(), rolling, rolling * 0.03f);
}

TEST_F(Wheels, ACartBrakesToAStopAndStaysStopped) {
  makeFloor();
  Cart cart = makeCart({0.f, 0.6f, 0.f});
  simulate(1.0);
  cart.drive(300.f);
  simulate(3.0);
  ASSERT_GT(forwardSpeed(cart), 8.f);
  // The motor torque has to be cleared separately, or the back wheels would go on driving against
  // the brakes.
  cart.drive(0.f);
  cart.brake(1500.f);
  simulate(4.0);
  EXPECT_LT(cart.body->speed(), 0.02f);
  for (auto* w : cart.wheels) EXPECT_NEAR(w->rpm(), 0.f, 0.5f);
  const glm::vec3 stopped = cart.root->transform().position();
  // The brakes are still on, and a stopped cart must hold its place rather than drift slowly.
  simulate(2.0);
  EXPECT_LT(glm::length(cart.root->transform().position() - stopped), 0.01f) << "no creeping";
}

TEST_F(Wheels, ACartPushedSidewaysPastTheAsymptoteSlidesOnItsSlidingGrip) {
  makeFloor();
  Cart cart = makeCart({0.f, 0.6f, 0.f});
  simulate(1.0);
  cart.body->setVelocity({8.f, 0.f, 0.f});  // the cart faces +z
  // Two steps let the wheels work out their slip from the new velocity before it is read.
  simulateSteps(2);
  for (auto* w : cart.wheels) {
    WheelHit hit;
    ASSERT_TRUE(w->groundHit(hit));
    EXPECT_GT(hit.sidewaysSlip, w->sidewaysFriction.asymptoteSlip) << "the tyres are sliding";
  }
  simulate(0.5);
  // Sliding, the tyres pass only the asymptote value times the load: 0.75 g.
  EXPECT_NEAR(cart.body->velocity().x, 8.f - 0.75f * 9.81f * 0.54f, 0.8f);
  // At the same rate the remaining 4 m/s would take just over half a second, so two seconds leave
  // time to grip and settle.
  simulate(2.0);
  EXPECT_NEAR(cart.body->velocity().x, 0.f, 0.05f) << "and in the end it grips again";
  EXPECT_GT(cart.root->transform().up().y, 0.95f) << "upright";
}

TEST_F(Wheels, ASmallSidewaysPushIsHeldByTheGrip) {
  makeFloor();
  Cart cart = makeCart({0.f, 0.6f, 0.f});
  simulate(1.0);
  const float x = cart.root->transform().position().x;
  cart.body->setVelocity({0.15f, 0.f, 0.f});
  simulate(1.0);
  EXPECT_NEAR(cart.body->velocity().x, 0.f, 0.002f) << "the tyres hold; the body sways on its springs and settles";
  // Without grip the cart would have drifted 0.15 m in this second.
  EXPECT_LT(std::fabs(cart.root->transform().position().x - x), 0.01f);
}

TEST_F(Wheels, StiffSpringsStayStableOnLightAndHeavyBodies) {
  struct Case {
    float mass;
    const char* what;
  };
  // Ten kilograms a wheel is where an explicit damper of 4500 N·s/m would blow up at 50 Hz.
  for (const Case& c : {Case{40.f, "a light cart"}, Case{400.f, "a cart"}, Case{3000.f, "a heavy cart"}}) {
    SCOPED_TRACE(c.what);
    engine::SceneObject& floor = makeFloor();
    Cart cart = makeCart({0.f, 0.9f, 0.f}, c.mass);
    simulate(3.0);
    const auto [lo, hi] = heightRange(*cart.root, 2.0);
    EXPECT_LT(hi - lo, 0.002f) << "settled";
    EXPECT_TRUE(std::isfinite(lo));
    // Resting on its box the root would be at 0.1, so a height above 0.3 means the wheels are
    // carrying it.
    EXPECT_GT(lo, 0.3f) << "the springs hold it up";
    cart.root->destroy();
    floor.destroy();
    // A frame of zero length gives the destroyed cart and floor a chance to go before the next
    // case builds in the same place, without moving time on.
    runFrames(1, 0.f);
  }
}

TEST_F(Wheels, ABikeOnHeavyWheelsAndStrongSpringsRestsUprightAndRides) {
  makeFloor();
  Bike bike = makeBike({0.f, 0.8f, 0.f});
  simulate(3.0);
  const auto [lo, hi] = heightRange(*bike.root, 2.0);
  EXPECT_LT(hi - lo, 0.002f) << "a wheel mass of 1000 and springs of 35 000 settle at 50 Hz";
  EXPECT_NEAR(height(*bike.root), 0.4f, 0.02f);
  EXPECT_GT(bike.root->transform().up().y, 0.999f);

  // 450 N·m stays within the back tyre's grip. Both heavy wheels have to be spun up with
  // the bike: each weighs like another 500 kg on it (inertia / radius²), so 1.2 m/s².
  bike.wheels[1]->motorTorque = 450.f;
  simulate(3.0);
  const float speed = bike.body->speed();
  // 450 N·m at radius 0.3 is 1500 N, shared by 250 kg of bike and 1000 kg of wheel inertia. Three
  // seconds at 1.2 m/s² give 3.6 m/s and about 5.4 m of travel.
  EXPECT_NEAR(speed, 3.6f, 0.4f);
  EXPECT_NEAR(bike.wheels[1]->rpm(), speed / (glm::two_pi<float>() * 0.3f) * 60.f, 5.f) << "rolling, not spinning";
  EXPECT_GT(bike.root->transform().position().z, 4.f);
  bike.wheels[0]->steerAngle = 20.f;
  simulate(2.0);
  // 0.3 is a turn of about 17 degrees. The motor torque is still set, so the bike keeps driving
  // through the bend.
  EXPECT_GT(bike.root->transform().forward().x, 0.3f) << "steering right turns it to +x";
  EXPECT_GT(bike.root->transform().up().y, 0.99f) << "its roll is frozen";
}

TEST_F(Wheels, ADisabledWheelCarriesNothing) {
  makeFloor();
  Cart cart = makeCart({0.f, 0.6f, 0.f});
  simulate(1.0);
  ASSERT_GT(height(*cart.root), 0.45f);
  for (auto* w : cart.wheels) w->setEnabled(false);
  simulate(1.0);
  // The underside of the cart's box is 0.1 below its root, so this is the height with no help from
  // the wheels.
  EXPECT_NEAR(height(*cart.root), 0.1f, 0.02f) << "the cart sits on its box";
  for (auto* w : cart.wheels) EXPECT_FALSE(w->isGrounded());
  // With the root at 0.1 and a wheel radius of 0.35, the wheels come back reaching below the floor
  // even when fully pushed in. The suspension has to lift the cart from there without throwing it
  // over.
  for (auto* w : cart.wheels) w->setEnabled(true);
  simulate(2.0);
  EXPECT_GT(height(*cart.root), 0.45f) << "and is lifted again";
}

}  // namespace
