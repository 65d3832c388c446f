// The course's moving props: the sliding block, the moving platform and its one chain, the
// ring's swing, the pendulum, the steady spinners, and how each of them keeps game time
// (standing still at time scale 0, going on from where it stood).
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Euler.h"
#include "game/level/Disableit.h"
#include "game/level/MoveObject.h"
#include "game/level/RotateAngle.h"
#include "game/level/RotatePendulumObject.h"
#include "game/level/Spinners.h"
#include "game/level/moveObject2.h"
#include "tests/game/level/PropFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::SceneObject;
using game::RotationAxis;
using glm::vec3;
using prop_test::angleAbout;
using prop_test::degreesBetween;
using prop_test::turnAbout;

class Movers : public prop_test::PropFixture {};

TEST_F(Movers, MoveObjectSlidesThirteenMetresAlongXAndBackForeverAfterItsDelay) {
  SceneObject& block = make("Block", {4.f, 1.f, 2.f});
  auto& mover = block.add<game::MoveObject>();
  mover.speed = 2.f;
  mover.delayTime = 1.f;
  runFrames(1, kTick);  // its first frame: the clock starts here
  const struct {
    double at;  // seconds since its first frame
    float x;
  } rows[] = {
      {0.5, 4.f},    // waiting out its delay
      {1.0, 4.f},    // the first leg starts
      {2.0, 10.5f},  // halfway, linear
      {3.0, 17.f},   // start + 13 after one leg
      {4.0, 10.5f},  // on the way back
      {5.0, 4.f},    // back at the start
      {7.0, 17.f},   // and so on
      {9.0, 4.f},
  };
  double now = 0.0;
  float y = 1.f;
  for (const auto& row : rows) {
    // Only x moves: what anyone else gives y and z stays.
    y += 1.f;
    block.transform().setLocalPosition({block.transform().localPosition().x, y, 2.f});
    advance(row.at - now);
    now = row.at;
    EXPECT_NEAR(block.transform().localPosition().x, row.x, 1e-4f) << "at " << row.at << " s";
    EXPECT_EQ(block.transform().localPosition().y, y);
    EXPECT_EQ(block.transform().localPosition().z, 2.f);
  }
}

// Two platforms with the same settings, one sent off once, the other sent off again and
// again while it moves and while it rests: the second follows the first exactly.
TEST_F(Movers, APlatformAlreadyMovingStartsNoSecondChain) {
  engine::Log::setEnabled(true);
  testing_support::LogCapture log;
  SceneObject& once = make("Once", {0.f, 2.f, 0.f});
  SceneObject& again = make("Again", {0.f, 2.f, 0.f});
  for (SceneObject* p : {&once, &again}) {
    auto& platform = p->add<game::moveObject2>();
    platform.TargetPos = {10.f, 2.f, 0.f};
    platform.speed = 1.f;
    platform.waitTime = 0.5f;
  }
  runFrames(1, kTick);
  once.get<game::moveObject2>()->move1();
  again.get<game::moveObject2>()->move1();
  const struct {
    double at;
    float x;  // of both
  } rows[] = {
      {0.5, 5.f},   // out, halfway
      {1.0, 10.f},  // at the far end
      {1.25, 10.f}, // resting there
      {2.0, 5.f},   // coming back (it set off at 1.5 s)
      {2.5, 0.f},   // home
      {3.0, 0.f},   // resting at home; off again now
      {3.5, 5.f},   // the second round
      {4.0, 10.f},
  };
  double now = 0.0;
  for (const auto& row : rows) {
    advance(row.at - now);
    now = row.at;
    EXPECT_NEAR(once.transform().localPosition().x, row.x, 1e-4f) << "at " << row.at << " s";
    EXPECT_EQ(again.transform().localPosition(), once.transform().localPosition()) << "at " << row.at << " s";
    EXPECT_TRUE(again.get<game::moveObject2>()->chainRunning());
    again.get<game::moveObject2>()->move1();  // the vehicle drives onto it again
  }
  EXPECT_EQ(log.count("---- move1 ignored: Again is already moving"), 8) << log.all();
  EXPECT_EQ(log.count("---- move2"), 2) << "one return leg each, " << log.all();
  engine::Log::setEnabled(false);
}

TEST_F(Movers, APlatformComesBackToWhereItStoodWhenFirstRun) {
  SceneObject& p = make("Platform", {3.f, 0.f, 0.f});
  auto& platform = p.add<game::moveObject2>();
  platform.TargetPos = {3.f, 6.f, 0.f};
  platform.speed = 1.f;
  platform.waitTime = 0.5f;
  platform.move1();  // before its first frame
  runFrames(1, kTick);
  p.transform().setLocalPosition({3.f, 1.f, 0.f});  // moved by hand meanwhile: not its home
  advance(1.0);
  EXPECT_EQ(p.transform().localPosition(), vec3(3.f, 6.f, 0.f)) << "resting at the far end";
  advance(1.5);
  EXPECT_EQ(p.transform().localPosition(), vec3(3.f, 0.f, 0.f)) << "resting at home";
}

TEST_F(Movers, ARingSwingsToItsWorldAnglesInItsTimeOnce) {
  SceneObject& stand = make("Stand");
  stand.transform().setLocalEulerAngles({0.f, 90.f, 0.f});
  SceneObject& ring = make("Ring", vec3(0.f), &stand);
  auto& swing = ring.add<game::RotateAngle>();
  swing.angleZ = 90.f;
  runFrames(1, kTick);
  swing.RotateObj();
  runFrames(18, kTick);  // 0.28 s of the default 0.3 s
  EXPECT_GT(degreesBetween(ring.transform().rotation(), engine::quatFromEuler({0.f, 0.f, 90.f})), 1.f);
  runFrames(2, kTick);
  // World angles (0, 0, 90), whatever its parent's turn.
  EXPECT_LT(degreesBetween(ring.transform().rotation(), engine::quatFromEuler({0.f, 0.f, 90.f})), 0.01f);
  advance(1.0);
  EXPECT_LT(degreesBetween(ring.transform().rotation(), engine::quatFromEuler({0.f, 0.f, 90.f})), 0.01f)
      << "it swings once";
}

TEST_F(Movers, APendulumSwingsEitherSideOfWhereItHungEasingInAndOut) {
  SceneObject& pivot = make("Pivot");
  const glm::quat rest = engine::quatFromEuler({0.f, 90.f, 0.f});
  pivot.transform().setLocalRotation(rest);
  auto& pendulum = pivot.add<game::RotatePendulumObject>();
  pendulum.r_type = game::Typee::Pendulum;
  pendulum.axis = RotationAxis::Z;
  pendulum.pendulum_dist = 30.f;
  pendulum.pendumum_time = 2.f;
  runFrames(1, kTick);
  const struct {
    double at;
    float angle;  // about its local z, from where it hung
  } rows[] = {
      {0.0, -30.f},     // it starts at one end
      {0.5, -21.213f},  // slow out of the end: sine easing, a quarter of the swing
      {1.0, 0.f},       // fastest through the middle
      {2.0, 30.f},      // the other end after one swing
      {3.0, 0.f},       // and back
      {4.0, -30.f},
      {6.0, 30.f},      // forever
  };
  double now = 0.0;
  for (const auto& row : rows) {
    advance(row.at - now);
    now = row.at;
    const glm::quat local = pivot.transform().localRotation();
    EXPECT_NEAR(angleAbout(glm::inverse(rest) * local, {0.f, 0.f, 1.f}), row.angle, 1e-2f) << "at " << row.at;
    EXPECT_NEAR(degreesBetween(rest, local), std::abs(row.angle), 1e-2f) << "only about z, at " << row.at;
  }
}

// The rotation mode turns by its speed every frame, however long the frame and whatever the
// time scale.
TEST_F(Movers, ThePendulumsRotationModeTurnsPerFrameNotPerSecond) {
  const struct {
    float frame;      // seconds
    float timeScale;
    float speed;      // degrees per frame
    float turned;     // after 10 frames
  } rows[] = {
      {1.f / 64.f, 1.f, 2.f, 20.f},
      {1.f / 20.f, 1.f, 2.f, 20.f},  // longer frames turn no further
      {1.f / 64.f, 0.f, 2.f, 20.f},  // nor does a paused game stop it
      {1.f / 64.f, 1.f, -3.f, -30.f},
      {1.f / 64.f, 1.f, 0.f, 0.f},   // a speed of 0 leaves it alone
  };
  for (const auto& row : rows) {
    SceneObject& blade = make("Blade");
    auto& spin = blade.add<game::RotatePendulumObject>();
    spin.axis = RotationAxis::X;
    spin.speed = row.speed;
    engine.time().setTimeScale(row.timeScale);
    runFrames(1, row.frame);
    const glm::quat start = blade.transform().localRotation();
    const auto version = blade.transform().poseVersion();
    runFrames(10, row.frame);
    EXPECT_LT(degreesBetween(blade.transform().localRotation(), start * turnAbout({1.f, 0.f, 0.f}, row.turned)), 1e-2f)
        << "frame " << row.frame << " s, time scale " << row.timeScale << ", speed " << row.speed;
    if (row.speed == 0.f) {
      EXPECT_EQ(blade.transform().poseVersion(), version);
    }
    blade.destroy();
    engine.time().setTimeScale(1.f);
  }
}

TEST_F(Movers, EachSpinnerTurnsItsAxesByDegreesPerSecond) {
  const vec3 x(1.f, 0.f, 0.f), y(0.f, 1.f, 0.f), z(0.f, 0.f, 1.f);
  const struct {
    const char* what;
    std::function<void(SceneObject&)> add;
    vec3 axis;
    float degrees;  // in one second
    engine::Space space;
  } rows[] = {
      {"RotateScript with no VAl: 50 about y", [](SceneObject& o) { o.add<game::RotateScript>(); }, y, 50.f,
       engine::Space::Local},
      {"RotateScript counterwise -1", [](SceneObject& o) { o.add<game::RotateScript>().counterwise = -1.f; }, y, -50.f,
       engine::Space::Local},
      {"RotateScript VAl about z", [](SceneObject& o) { o.add<game::RotateScript>().VAl = {0.f, 0.f, 30.f}; }, z, 30.f,
       engine::Space::Local},
      {"RotateScript VAl about x", [](SceneObject& o) { o.add<game::RotateScript>().VAl = {20.f, 0.f, 0.f}; }, x, 20.f,
       engine::Space::Local},
      {"Rotateobject: 5 clockwise about z", [](SceneObject& o) { o.add<game::Rotateobject>(); }, z, 5.f,
       engine::Space::Local},
      {"Rotateobject anticlockwise",
       [](SceneObject& o) {
         auto& r = o.add<game::Rotateobject>();
         r.speed = 12.f;
         r.direction = game::Rotateobject::Direction::anticlockwise;
         o.hide();  // the direction is taken when shown
         o.show();
       },
       z, -12.f, engine::Space::Local},
      {"RotateObject about y", [](SceneObject& o) { o.add<game::RotateObject>().RoteationSpeed = 40.f; }, y, 40.f,
       engine::Space::Local},
      {"RotateObject about z",
       [](SceneObject& o) {
         auto& r = o.add<game::RotateObject>();
         r.RoteationSpeed = 40.f;
         r.mb_ZAxis = true;
       },
       z, 40.f, engine::Space::Local},
      {"RotateObjectDirections X",
       [](SceneObject& o) {
         auto& r = o.add<game::RotateObjectDirections>();
         r.RoteationSpeed = 20.f;
         r.X = true;
       },
       x, 20.f, engine::Space::Local},
      {"RotateObjectDirections Y",
       [](SceneObject& o) {
         auto& r = o.add<game::RotateObjectDirections>();
         r.RoteationSpeed = 20.f;
         r.Y = true;
       },
       y, 20.f, engine::Space::Local},
      {"RotateObjectDirections Z turns about the world's z",
       [](SceneObject& o) {
         auto& r = o.add<game::RotateObjectDirections>();
         r.RoteationSpeed = 20.f;
         r.Z = true;
       },
       z, 20.f, engine::Space::World},
      {"ObjectRotateTo about x", [](SceneObject& o) { o.add<game::ObjectRotateTo>().xSpeed = 10.f; }, x, 10.f,
       engine::Space::Local},
      {"ObjectRotateTo about z", [](SceneObject& o) { o.add<game::ObjectRotateTo>().zSpeed = -15.f; }, z, -15.f,
       engine::Space::Local},
  };
  // Each starts turned a quarter about y, so its local x and z are not the world's.
  const glm::quat start = engine::quatFromEuler({0.f, 90.f, 0.f});
  for (const auto& row : rows) {
    SceneObject& prop = make("Spinner");
    prop.transform().setLocalRotation(start);
    row.add(prop);
    advance(1.0);
    const glm::quat turn = turnAbout(row.axis, row.degrees);
    const glm::quat expected = row.space == engine::Space::Local ? start * turn : turn * start;
    EXPECT_LT(degreesBetween(prop.transform().localRotation(), expected), 0.05f) << row.what;
    prop.destroy();
  }
}

TEST_F(Movers, RotateobjectTakesItsDirectionWhenShown) {
  SceneObject& fan = make("Fan");
  auto& spin = fan.add<game::Rotateobject>();
  spin.speed = 10.f;
  advance(1.0);
  spin.direction = game::Rotateobject::Direction::anticlockwise;
  advance(1.0);
  EXPECT_NEAR(angleAbout(fan.transform().localRotation(), {0.f, 0.f, 1.f}), 20.f, 0.05f) << "still clockwise";
  fan.hide();
  fan.show();
  advance(1.0);
  EXPECT_NEAR(angleAbout(fan.transform().localRotation(), {0.f, 0.f, 1.f}), 10.f, 0.05f) << "now anticlockwise";
}

// Every prop that counts seconds: half a second, then two seconds at time scale 0, then one
// more: each ends where 1.5 s of game time would bring it, and stood still in the pause.
TEST_F(Movers, PropsCountingSecondsStandStillAtTimeScaleZeroAndGoOnFromThere) {
  const struct {
    const char* what;
    std::function<std::function<float()>(SceneObject&)> make;  // adds the prop, gives its probe
    float atOneAndAHalf;                                        // the probe after 1.5 s of game time
  } rows[] = {
      {"MoveObject, its delay and its leg",
       [](SceneObject& o) {
         auto& m = o.add<game::MoveObject>();
         m.speed = 2.f;
         m.delayTime = 1.f;
         return std::function<float()>([&o] { return o.transform().localPosition().x; });
       },
       3.25f},
      {"moveObject2, its leg, rest and return",
       [](SceneObject& o) {
         auto& m = o.add<game::moveObject2>();
         m.TargetPos = {10.f, 0.f, 0.f};
         m.speed = 0.5f;
         m.waitTime = 0.5f;
         m.move1();
         return std::function<float()>([&o] { return o.transform().localPosition().x; });
       },
       0.f},
      {"RotateAngle's turn",
       [](SceneObject& o) {
         auto& r = o.add<game::RotateAngle>();
         r.angleY = 90.f;
         r.timeValue = 3.f;
         r.RotateObj();
         return std::function<float()>([&o] { return angleAbout(o.transform().rotation(), {0.f, 1.f, 0.f}); });
       },
       45.f},
      {"the pendulum's swing",
       [](SceneObject& o) {
         auto& p = o.add<game::RotatePendulumObject>();
         p.r_type = game::Typee::Pendulum;
         p.pendulum_dist = 30.f;
         p.pendumum_time = 2.f;
         return std::function<float()>([&o] { return angleAbout(o.transform().localRotation(), {0.f, 0.f, 1.f}); });
       },
       21.213f},
      {"Disableit's wait",
       [](SceneObject& o) {
         o.hide();  // set before it is shown, as a course sets it
         o.add<game::Disableit>().timetodisable = 1.f;
         o.show();
         return std::function<float()>([&o] { return o.shownSelf() ? 1.f : 0.f; });
       },
       0.f},
      {"a spinner",
       [](SceneObject& o) {
         o.add<game::RotateObject>().RoteationSpeed = 40.f;
         return std::function<float()>([&o] { return angleAbout(o.transform().localRotation(), {0.f, 1.f, 0.f}); });
       },
       60.f},
  };
  for (const auto& row : rows) {
    // Made and started while paused, so its first frame, its operation and its delays all
    // start at the same moment of game time.
    engine.time().setTimeScale(0.f);
    SceneObject& prop = make("Prop");
    const auto probe = row.make(prop);
    runFrames(1, kTick);
    engine.time().setTimeScale(1.f);
    advance(0.5);
    const float before = probe();
    engine.time().setTimeScale(0.f);
    advance(2.0);
    EXPECT_EQ(probe(), before) << row.what;
    engine.time().setTimeScale(1.f);
    advance(1.0);
    EXPECT_NEAR(probe(), row.atOneAndAHalf, 1e-2f) << row.what;
    prop.destroy();
  }
}

}  // namespace
