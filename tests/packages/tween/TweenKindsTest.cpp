#include <functional>
#include <utility>
#include <vector>

#include "tests/packages/tween/TweenFixture.h"

namespace {

using engine::SceneObject;
using engine::Space;
using tween::Axes;
using tween::Ease;
using tween::LoopType;
using tween::TweenOptions;
using tween_testing::expectNear;
using tween_testing::signedAngle;

class TweenKinds : public tween_testing::TweenFixture {
 protected:
  SceneObject& obj = make("Panel");
  float lastValue = -1.f;

  void SetUp() override {
    obj.transform().setLocalPosition({10.f, 20.f, 30.f});
    obj.transform().setLocalScale({2.f, 2.f, 2.f});
  }
};

const TweenOptions kLinear{.ease = Ease::Linear};

struct KindRow {
  const char* name;
  std::function<void(SceneObject&, float&)> start;  // over 1 s, linear
  std::function<glm::vec3(const SceneObject&, float)> read;
  std::vector<std::pair<double, glm::vec3>> expected;  // seconds after the start, value
};

glm::vec3 position(const SceneObject& o, float) { return o.transform().localPosition(); }
glm::vec3 scale(const SceneObject& o, float) { return o.transform().localScale(); }
glm::vec3 angles(const SceneObject& o, float) { return o.transform().localEulerAngles(); }

TEST_F(TweenKinds, EachKindAtItsStartMiddleAndEnd) {
  const KindRow rows[] = {
      // Jumps up at once, comes back down to y 20; x and z untouched.
      {"move-from", [](SceneObject& o, float&) { tween::moveFrom(o, {.y = 120.f}, 1.f, kLinear); }, position,
       {{0, {10, 120, 30}}, {0.5, {10, 70, 30}}, {1, {10, 20, 30}}}},
      {"move-to", [](SceneObject& o, float&) { tween::moveTo(o, {.x = 0.f}, 1.f, kLinear); }, position,
       {{0, {10, 20, 30}}, {0.5, {5, 20, 30}}, {1, {0, 20, 30}}}},
      // Grows from nothing on x and y back to 2; z keeps 2 throughout.
      {"scale-from", [](SceneObject& o, float&) { tween::scaleFrom(o, {.x = 0.f, .y = 0.f}, 1.f, kLinear); }, scale,
       {{0, {0, 0, 2}}, {0.5, {1, 1, 2}}, {1, {2, 2, 2}}}},
      {"scale-to", [](SceneObject& o, float&) { tween::scaleTo(o, {.x = 4.f}, 1.f, kLinear); }, scale,
       {{0, {2, 2, 2}}, {0.5, {3, 2, 2}}, {1, {4, 2, 2}}}},
      {"scale-by", [](SceneObject& o, float&) { tween::scaleBy(o, {.x = 1.5f, .y = 0.5f}, 1.f, kLinear); }, scale,
       {{0, {2, 2, 2}}, {0.5, {2.5f, 1.5f, 2}}, {1, {3, 1, 2}}}},
      // Out by 0.875 of the amount at 1/8 s, below the base at 3/8 s, back on it at the end.
      {"punch-scale", [](SceneObject& o, float&) { tween::punchScale(o, Axes::all({1, 1, 1}), 1.f); }, scale,
       {{0, {2, 2, 2}}, {0.125, {2.875f, 2.875f, 2.875f}}, {0.375, {1.375f, 1.375f, 1.375f}}, {1, {2, 2, 2}}}},
      {"rotate-to", [](SceneObject& o, float&) { tween::rotateTo(o, {.z = 90.f}, 1.f, kLinear); }, angles,
       {{0, {0, 0, 0}}, {0.5, {0, 0, 45}}, {1, {0, 0, 90}}}},
      {"value",
       [](SceneObject& o, float& out) { tween::value(o, 3.f, 7.f, 1.f, kLinear, [&out](float v) { out = v; }); },
       [](const SceneObject&, float v) { return glm::vec3(v, 0, 0); },
       {{0.125, {3.5f, 0, 0}}, {0.5, {5, 0, 0}}, {1, {7, 0, 0}}}},
  };
  for (const KindRow& row : rows) {
    SCOPED_TRACE(row.name);
    SceneObject& o = make(row.name);
    o.transform().setLocalPosition({10.f, 20.f, 30.f});
    o.transform().setLocalScale({2.f, 2.f, 2.f});
    float value = 0.f;
    const double startedAt = engine.time().frameTime();
    row.start(o, value);
    for (const auto& [at, expected] : row.expected) {
      advance(startedAt + at - engine.time().frameTime());
      SCOPED_TRACE(at);
      expectNear(row.read(o, value), expected);
    }
    advance(1);  // nothing moves after the end
    expectNear(row.read(o, value), row.expected.back().second);
  }
  EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenKinds, AFromTweenJumpsAtOnceAndHoldsThroughItsDelay) {
  tween::moveFrom(obj, {.x = -490.f}, 1.f, {.delay = 1.f, .ease = Ease::Linear});
  expectNear(obj.transform().localPosition(), {-490, 20, 30});
  advance(0.875);
  expectNear(obj.transform().localPosition(), {-490, 20, 30});
  advance(0.625);
  expectNear(obj.transform().localPosition(), {-240, 20, 30});
  advance(0.5);
  expectNear(obj.transform().localPosition(), {10, 20, 30});
}

TEST_F(TweenKinds, AToTweenWaitsOutItsDelayAndStartsFromWhereTheObjectThenIs) {
  tween::moveTo(obj, {.x = 0.f}, 1.f, {.delay = 1.f, .ease = Ease::Linear});
  advance(0.5);
  expectNear(obj.transform().localPosition(), {10, 20, 30});
  obj.transform().setLocalPosition({100.f, 20.f, 30.f});  // moved by someone else during the delay
  advance(1.0);
  expectNear(obj.transform().localPosition(), {50, 20, 30});
  advance(0.5);
  expectNear(obj.transform().localPosition(), {0, 20, 30});
}

struct LoopRow {
  LoopType loop;
  float delay;
  double at;  // seconds after the start
  float expected;
};

TEST_F(TweenKinds, LoopAndPingPongPhaseAfterSeveralCycles) {
  const LoopRow rows[] = {
      {LoopType::None, 0.f, 2.25, 1.f},        // stops on the end
      {LoopType::Loop, 0.f, 2.25, 0.25f},      // third run, a quarter in
      {LoopType::Loop, 0.f, 3.5, 0.5f},
      {LoopType::PingPong, 0.f, 1.25, 0.75f},  // on the way back
      {LoopType::PingPong, 0.f, 2.25, 0.25f},  // forward again
      {LoopType::PingPong, 0.f, 5.75, 0.25f},  // back, three quarters down
      {LoopType::PingPong, 0.5f, 1.75, 0.75f}, // the delay comes once, before the first run
      {LoopType::Loop, 0.5f, 3.0, 0.5f},
  };
  for (const LoopRow& row : rows) {
    SCOPED_TRACE(testing::Message() << int(row.loop) << " delay " << row.delay << " at " << row.at);
    SceneObject& o = make("looped");
    float v = -1.f;
    tween::value(o, 0.f, 1.f, 1.f, {.delay = row.delay, .ease = Ease::Linear, .loop = row.loop},
                 [&v](float x) { v = x; });
    advance(row.at);
    EXPECT_NEAR(v, row.expected, 1e-5f);
    o.destroy();
    advance(kStep);
  }
}

TEST_F(TweenKinds, LoopsReplayTheirFirstEndpointsWithoutDrift) {
  // The repair pulse: from 1.1 on x and y back to 1 in 0.5 s, back and forth without end.
  obj.transform().setLocalScale(glm::vec3(1.f));
  tween::scaleFrom(obj, {.x = 1.1f, .y = 1.1f}, 0.5f, {.ease = Ease::Linear, .loop = LoopType::PingPong});
  advance(0.25);
  expectNear(obj.transform().localScale(), {1.05f, 1.05f, 1});
  advance(0.25);
  expectNear(obj.transform().localScale(), {1, 1, 1});
  advance(0.5);
  expectNear(obj.transform().localScale(), {1.1f, 1.1f, 1});

  // A restarting scale-by multiplies the scale it started from, not the one it reached.
  SceneObject& other = make("byLoop");
  tween::scaleBy(other, {.x = 2.f}, 1.f, {.ease = Ease::Linear, .loop = LoopType::Loop});
  advance(3.5);
  expectNear(other.transform().localScale(), {1.5f, 1, 1});
}

TEST_F(TweenKinds, ATweenStartedDuringAFrameCountsFromThatFrame) {
  // Started from a component's frame: that frame's tween phase sees no time passed yet.
  struct Starter : engine::Component {
    void onFrame() override {
      if (!started) tween::moveTo(object(), {.x = 100.f}, 1.f, {.ease = Ease::Linear});
      started = true;
    }
    bool started = false;
  };
  obj.add<Starter>();
  advance(kStep);
  expectNear(obj.transform().localPosition(), {10, 20, 30});
  advance(0.5);
  expectNear(obj.transform().localPosition(), {55, 20, 30});
}

TEST_F(TweenKinds, AxesNotGivenStayWithWhoeverElseSetsThem) {
  tween::moveTo(obj, {.y = 120.f}, 1.f, kLinear);
  advance(0.25);
  obj.transform().setLocalPosition({99.f, obj.transform().localPosition().y, -5.f});
  advance(0.25);
  expectNear(obj.transform().localPosition(), {99, 70, -5});
}

struct SpaceRow {
  const char* name;
  std::function<void(SceneObject&)> start;
  std::function<glm::vec3(const SceneObject&)> read;
  glm::vec3 expected;
};

TEST_F(TweenKinds, WorldAndLocalCoordinatesUnderAMovedScaledTurnedParent) {
  const SpaceRow rows[] = {
      {"move world", [](SceneObject& o) { tween::moveTo(o, {.x = 110.f}, 1.f); },
       [](const SceneObject& o) { return o.transform().position(); }, {110, 0, 0}},
      {"move local", [](SceneObject& o) { tween::moveTo(o, {.x = 110.f}, 1.f, {.space = Space::Local}); },
       [](const SceneObject& o) { return o.transform().localPosition(); }, {110, 0, 0}},
      // The parent's scale 2 makes a world scale of 4 a local one of 2.
      {"scale world", [](SceneObject& o) { tween::scaleTo(o, Axes::all({4, 4, 4}), 1.f); },
       [](const SceneObject& o) { return o.transform().localScale(); }, {2, 2, 2}},
      {"scale local", [](SceneObject& o) { tween::scaleTo(o, Axes::all({4, 4, 4}), 1.f, {.space = Space::Local}); },
       [](const SceneObject& o) { return o.transform().localScale(); }, {4, 4, 4}},
      // The parent is turned 90 degrees about z: a world angle of 180 is a local one of 90.
      {"rotate world", [](SceneObject& o) { tween::rotateTo(o, {.z = 180.f}, 1.f); },
       [](const SceneObject& o) { return o.transform().localEulerAngles(); }, {0, 0, 90}},
      {"rotate local", [](SceneObject& o) { tween::rotateTo(o, {.z = 180.f}, 1.f, {.space = Space::Local}); },
       [](const SceneObject& o) { return o.transform().localEulerAngles(); }, {0, 0, 180}},
  };
  SceneObject& parent = make("Canvas");
  parent.transform().setLocalPosition({100.f, 0.f, 0.f});
  parent.transform().setLocalScale(glm::vec3(2.f));
  parent.transform().setLocalEulerAngles({0.f, 0.f, 90.f});
  for (const SpaceRow& row : rows) {
    SCOPED_TRACE(row.name);
    SceneObject& child = make(row.name, &parent);
    row.start(child);
    advance(1);
    expectNear(row.read(child), row.expected);
  }
}

TEST_F(TweenKinds, ThePendulumSwingsThroughItsCentreBothWays) {
  // Set to centre - 10 (read back as 350), then turned to centre + 10 and back forever.
  obj.transform().setLocalEulerAngles({0.f, 0.f, -10.f});
  tween::rotateTo(obj, {.z = 10.f}, 1.f,
                  {.ease = Ease::EaseInOutSine, .loop = LoopType::PingPong, .space = Space::Local});
  const std::pair<double, float> swing[] = {{0.25, -7.0711f}, {0.5, 0.f}, {1.0, 10.f}, {1.5, 0.f}, {2.0, -10.f}};
  double at = 0;
  for (const auto& [when, z] : swing) {
    advance(when - at);
    at = when;
    const glm::vec3 e = obj.transform().localEulerAngles();
    EXPECT_NEAR(signedAngle(e.z), z, 1e-3f) << "at " << when;
    EXPECT_NEAR(signedAngle(e.x), 0.f, 1e-3f);
    EXPECT_NEAR(signedAngle(e.y), 0.f, 1e-3f);
  }
}

}  // namespace
