/*
 * Checks how tweens live and end: stopped through their object or a handle, finished at their
 * duration, cut off when their object or colour target is destroyed, and held or slowed by the
 * time scale. The tests start tweens, move the clock with advance() and compare transforms, or
 * values captured by callbacks, with results worked out by hand. The clock moves in frames of
 * 0.125 s, so a callback runs twice in 0.25 s. The last test builds a bare engine of its own, for
 * the case without a tween system.
 */
#include <vector>

#include "engine/core/Log.h"
#include "tests/packages/tween/TweenFixture.h"

namespace {

using engine::SceneObject;
using tween::Ease;
using tween::LoopType;
using tween_testing::expectNear;

class TweenRun : public tween_testing::TweenFixture {
 protected:
  // A new object sits at position 0 with scale 1, and the expected values below are counted from
  // there.
  SceneObject& obj = make("Button");
};

TEST_F(TweenRun, StoppingAnObjectEndsAllItsTweensWhereTheyAreAndSparesOthers) {
  SceneObject& other = make("Other");
  float faded = -1.f;
  tween::moveTo(obj, {.x = 100.f}, 1.f, {.ease = Ease::Linear});
  tween::scaleTo(obj, {.y = 3.f}, 1.f, {.ease = Ease::Linear});
  tween::value(obj, 0.f, 1.f, 1.f, {.ease = Ease::Linear}, [&](float a) { faded = a; });
  tween::moveTo(other, {.x = 100.f}, 1.f, {.ease = Ease::Linear});
  // Halfway through: x is 50 on the way from 0 to 100, the y scale 2 on the way from 1 to 3, and
  // the faded value 0.5.
  advance(0.5);
  tween::stop(obj);
  EXPECT_FALSE(tween::isTweening(obj));
  EXPECT_TRUE(tween::isTweening(other));
  // The second half shows that stopped tweens neither go on nor jump to their end, while the other
  // object's tween still arrives.
  advance(0.5);
  expectNear(obj.transform().localPosition(), {50, 0, 0});
  expectNear(obj.transform().localScale(), {1, 2, 1});
  EXPECT_FLOAT_EQ(faded, 0.5f);
  expectNear(other.transform().localPosition(), {100, 0, 0});
}

TEST_F(TweenRun, ANewTweenAfterAStopHasThePropertyToItself) {
  // Stop, reset, start again: what the pages do every time they are shown.
  tween::scaleTo(obj, {.x = 3.f}, 1.f, {.ease = Ease::Linear, .loop = LoopType::PingPong});
  advance(0.5);
  // The first tween loops without end; without this stop it would go on writing the x scale beside
  // the new one.
  tween::stop(obj);
  obj.transform().setLocalScale(glm::vec3(1.f));
  tween::scaleTo(obj, {.x = 2.f}, 1.f, {.ease = Ease::Linear});
  advance(0.5);
  expectNear(obj.transform().localScale(), {1.5f, 1, 1});
  advance(0.5);
  // Compared exactly: the last step must land on the end value itself. The further second then
  // shows that neither tween writes again.
  EXPECT_EQ(obj.transform().localScale(), glm::vec3(2.f, 1.f, 1.f));
  advance(1);
  EXPECT_EQ(obj.transform().localScale(), glm::vec3(2.f, 1.f, 1.f));

  // Without a stop both run, and the later one is set last.
  tween::moveTo(obj, {.x = 10.f}, 1.f);
  tween::moveTo(obj, {.x = -10.f}, 1.f);
  advance(1);
  EXPECT_EQ(obj.transform().localPosition().x, -10.f);
}

TEST_F(TweenRun, AHandleStopsItsOwnTweenAndReadsTheEnd) {
  tween::TweenHandle move = tween::moveTo(obj, {.x = 100.f}, 1.f, {.ease = Ease::Linear});
  tween::TweenHandle grow = tween::scaleTo(obj, {.x = 2.f}, 0.5f, {.ease = Ease::Linear});
  advance(0.25);
  move.stop();
  EXPECT_FALSE(move.running());
  EXPECT_TRUE(grow.running());
  // Now 0.75 s in, past the 0.5 s of the scale tween. The move was stopped after a quarter of its
  // way, so x stays at 25.
  advance(0.5);
  EXPECT_FALSE(grow.running()) << "over at its end";
  expectNear(obj.transform().localPosition(), {25, 0, 0});
  EXPECT_EQ(obj.transform().localScale().x, 2.f);
  EXPECT_FALSE(tween::TweenHandle().running());
}

TEST_F(TweenRun, TimeScaleZeroHoldsGameTimeTweensButNotRealTimeOnes) {
  float game = -1.f, real = -1.f;
  tween::value(obj, 0.f, 1.f, 1.f, {.ease = Ease::Linear}, [&](float v) { game = v; });
  // The menu ad's picture fades in over 1 s of real time.
  tween::value(obj, 0.f, 1.f, 1.f, {.ease = Ease::Linear, .realTime = true}, [&](float v) { real = v; });
  advance(0.25);
  engine.time().setTimeScale(0.f);
  advance(0.5);
  EXPECT_FLOAT_EQ(game, 0.25f);
  EXPECT_FLOAT_EQ(real, 0.75f);
  // Half a second at half speed adds 0.25 to the game value, from 0.25 to 0.5. The real-time tween
  // has then had 1.25 s for its 1 s and stays at 1.
  engine.time().setTimeScale(0.5f);  // slow motion stretches game time
  advance(0.5);
  EXPECT_FLOAT_EQ(game, 0.5f);
  EXPECT_FLOAT_EQ(real, 1.f);
}

TEST_F(TweenRun, TweensRunWhileHiddenAndEndWithTheirObject) {
  int calls = 0;
  SceneObject& child = make("Child", &obj);
  tween::value(child, 0.f, 1.f, 10.f, {}, [&](float) { ++calls; });
  tween::moveTo(child, {.x = 5.f}, 10.f);
  obj.hide();
  advance(0.25);
  EXPECT_EQ(calls, 2) << "hidden objects keep their tweens, as their delayed calls";
  EXPECT_GT(child.transform().localPosition().x, 0.f);

  obj.destroy();  // takes the child with it, at the end of the frame
  // Asked before another frame has run, so the tweens must already count as ended while the
  // destruction itself is still pending.
  EXPECT_FALSE(tween::isTweening(child)) << "ended at once";
  advance(0.5);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenRun, AnObjectDestroyedDuringAFrameIsNotSetInThatFrame) {
  struct Destroyer : engine::Component {
    bool armed = false;
    void onFrame() override {
      if (armed) object().destroy();
    }
  };
  auto& destroyer = obj.add<Destroyer>();
  int calls = 0;
  tween::value(obj, 0.f, 1.f, 1.f, {}, [&](float) { ++calls; });
  advance(kStep);
  ASSERT_EQ(calls, 1);
  // From here the component destroys its object in onFrame, which comes before that frame's tween
  // phase, so the callback must not run a second time.
  destroyer.armed = true;
  advance(kStep);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenRun, AStepMayStopItsOwnObjectAndStartOrStopOthers) {
  SceneObject& stopper = make("Stopper");
  std::vector<float> seen;
  tween::value(stopper, 0.f, 1.f, 1.f, {.ease = Ease::Linear}, [&](float v) {
    seen.push_back(v);
    // Steps of 0.125 s give 0.125 and then 0.25, where the tween stops itself from inside its own
    // callback; a third value in the list would mean it was stepped after that.
    if (v >= 0.25f) tween::stop(stopper);  // ends this very tween
  });

  SceneObject& gone = make("Gone");
  float second = -1.f;
  // On its last step this one starts enough tweens to make the list grow while it is
  // stepped, and starts and at once stops one more.
  tween::value(obj, 0.f, 1.f, 0.25f, {.ease = Ease::Linear}, [&](float v) {
    // The tween lasts two steps, so v reaches 1 just once and the batch below is started a single
    // time, at 0.25 s.
    if (v < 1.f) return;
    for (int i = 0; i < 64; ++i)
      tween::value(obj, 10.f, 20.f, 1.f, {.ease = Ease::Linear}, [&second](float x) { second = x; });
    tween::moveTo(gone, {.x = 50.f}, 0.5f);
    tween::stop(gone);
  });
  advance(0.5);
  EXPECT_EQ(seen, (std::vector<float>{0.125f, 0.25f}));
  // Started at 0.25 s and read at 0.5 s, the new tweens are a quarter through: 10 + 0.25 * 10 =
  // 12.5.
  EXPECT_FLOAT_EQ(second, 12.5f) << "the new ones count from the frame they were started in";
  EXPECT_EQ(gone.transform().localPosition(), glm::vec3(0.f));
  // Just the batch is left: the stopper ended itself, the tween that started the batch has
  // finished, and the move of the third object was stopped.
  EXPECT_EQ(tweens.runningCount(), 64u);
}

TEST_F(TweenRun, AZeroDurationSetsTheEndAtOnceEvenWhenLooped) {
  // With no duration there is no cycle to repeat, so the ping-pong must end instead of running
  // forever.
  tween::TweenHandle h = tween::scaleTo(obj, {.x = 3.f}, 0.f, {.loop = LoopType::PingPong});
  advance(kStep);
  EXPECT_EQ(obj.transform().localScale().x, 3.f);
  EXPECT_FALSE(h.running());
  // A negative delay is no delay.
  tween::moveTo(obj, {.y = 8.f}, 0.25f, {.delay = -3.f, .ease = Ease::Linear});
  advance(kStep);
  // One step of 0.125 s is half of the 0.25 s duration, so y is half of 8. Had the delay counted
  // as 3 s already passed, y would be 8.
  EXPECT_FLOAT_EQ(obj.transform().localPosition().y, 4.f);
}

TEST_F(TweenRun, APunchEndsExactlyOnItsBaseAndALoopedOneKeepsBouncing) {
  tween::punchScale(obj, tween::Axes::all(glm::vec3(0.1f)), 1.f);
  advance(0.125);
  // An eighth of the way in, the punch is out by 0.875 of its amount, so the scale is about
  // 1.0875.
  EXPECT_GT(obj.transform().localScale().x, 1.05f);
  advance(1.0);
  EXPECT_EQ(obj.transform().localScale(), glm::vec3(1.f)) << "exactly, so the highlight's check for 1 holds";

  tween::punchScale(obj, tween::Axes::all(glm::vec3(0.1f)), 1.f, {.loop = LoopType::Loop});
  // Two whole cycles end exactly on the base; the eighth of a second after them is already in the
  // third bounce.
  advance(2.0);
  EXPECT_EQ(obj.transform().localScale(), glm::vec3(1.f)) << "between bounces";
  advance(0.125);
  EXPECT_GT(obj.transform().localScale().x, 1.05f);
}

// A UI graphic as the toolkit will offer it.
class FakeGraphic : public tween::TweenColorTarget {
 public:
  glm::vec4 color{0.2f, 0.4f, 0.6f, 1.f};
  glm::vec4 tweenColor() const override { return color; }
  void setTweenColor(const glm::vec4& rgba) override { color = rgba; }
};

TEST_F(TweenRun, AFadeSetsTheAlphaAndKeepsTheColourOfTheMoment) {
  FakeGraphic graphic;
  tween::fadeAlpha(obj, graphic, 0.f, 0.8f, 1.f, {.ease = Ease::Linear});
  advance(0.5);
  EXPECT_EQ(graphic.color, glm::vec4(0.2f, 0.4f, 0.6f, 0.4f));
  // The fade has to read the colour anew at each step and replace its alpha alone; a colour
  // remembered from the start would undo this change.
  graphic.color = {1.f, 0.f, 0.f, graphic.color.a};  // recoloured meanwhile
  advance(0.5);
  EXPECT_EQ(graphic.color, glm::vec4(1.f, 0.f, 0.f, 0.8f));
}

TEST_F(TweenRun, AFadeEndsWithAGraphicThatGoesBeforeItsOwner) {
  // The graphic is itself a component, so it dies with the picture, while the fade belongs to
  // another object that lives on.
  struct Image : engine::Component, FakeGraphic {};
  SceneObject& picture = make("Picture");
  Image& image = picture.add<Image>();
  tween::fadeAlpha(obj, image, 0.f, 1.f, 1.f, {.loop = LoopType::PingPong, .realTime = true});
  advance(0.25);
  EXPECT_TRUE(tween::isTweening(obj));
  picture.destroy();
  advance(0.25);  // the image is gone: stepping the fade now would write freed memory
  EXPECT_FALSE(tween::isTweening(obj));
}

TEST(TweenWithoutSystem, NothingMovesAndTheMistakeIsReported) {
  engine::Engine engine;
  std::vector<std::string> reports;
  // The sink writes to a local vector, so it has to be removed before the test returns.
  const int sink = engine::Log::addSink([&](engine::LogLevel, std::string_view t) { reports.emplace_back(t); });
  engine::Log::setStderr(false);
  SceneObject& o = SceneObject::create("Lonely");
  tween::TweenHandle h = tween::moveFrom(o, {.y = 500.f}, 1.f);
  engine::Log::setStderr(true);
  engine::Log::removeSink(sink);
  EXPECT_FALSE(h);
  EXPECT_EQ(o.transform().localPosition(), glm::vec3(0.f)) << "no jump without a system to bring it back";
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("no tween system"), std::string::npos);
  // There is no fixture here to clean up, so the object is destroyed by hand while the engine
  // still exists.
  engine.runtime().destroyAll();
}

}  // namespace
