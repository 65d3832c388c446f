// The motion components: when each part starts to move, and what a second showing does.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "game/menus/motion/ButtonHighLightScript.h"
#include "game/menus/motion/FadeEffectHandler.h"
#include "game/menus/motion/LoopScaleTweenAnim.h"
#include "game/menus/motion/MenuTweener.h"
#include "game/menus/motion/MoveTweenAnim.h"
#include "game/menus/motion/ScaleTweenAnim.h"
#include "game/menus/motion/Trackstweener.h"
#include "packages/tween/TweenSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::SceneObject;

class Motion : public testing_support::EngineFixture {
 protected:
  static constexpr float kTick = 0.01f;
  // The tweens run on the engine's clock, so runFrames moves them on. The module is added before a
  // test loads its scene, because some components start tweening as soon as they are shown.
  Motion() { engine.addModule<tween::TweenSystem>(engine.time()); }

  SceneObject& part(const char* name, glm::vec3 at = glm::vec3(0.f)) {
    SceneObject& o = SceneObject::create(name);
    o.transform().setPosition(at);
    return o;
  }
  // Runs ticks of 0.01 s for `seconds` and returns, for each object, the game time at which
  // `moved` first held (-1 when it never did).
  std::vector<double> startTimes(const std::vector<SceneObject*>& parts, double seconds,
                                 const std::function<bool(const SceneObject&)>& moved) {
    // -1 marks a part that has not moved yet. Once a time is stored it is not replaced, so later
    // movement does not disturb the first one.
    std::vector<double> at(parts.size(), -1.0);
    // Times count from this call, not from the scene load, so frames run beforehand shift the
    // results.
    const double start = engine.time().sinceStart();
    while (engine.time().sinceStart() - start < seconds) {
      runFrames(1, kTick);
      for (std::size_t i = 0; i < parts.size(); ++i)
        if (at[i] < 0 && moved(*parts[i])) at[i] = engine.time().sinceStart() - start;
    }
    return at;
  }
};

// Whether a part has started back from where a list tweener put it.
bool leftStart(const SceneObject& o) {
  // A part counts as started only between its two ends. At its start (500 or 1000 away, or scale
  // 0) and at rest (position 0, scale 1) the answer is false, so a part that has not yet jumped to
  // its start is not taken for a moving one. For the right side, x = 1000 is still waiting, while
  // x = 998 has left. The margins of one unit and of 0.01 in scale keep rounding from counting as
  // movement.
  const glm::vec3 p = o.transform().position();
  const glm::vec3 s = o.transform().localScale();
  return (std::abs(p.x) < 499.f && std::abs(p.x) > 0.5f) || (std::abs(p.x) < 999.f && p.x > 500.f) ||
         (std::abs(p.y) < 499.f && std::abs(p.y) > 0.5f) || (s.x > 0.01f && s.x < 0.99f);
}

TEST_F(Motion, MenuTweenerStartsEachListInTurnAndAnEmptyEntryStillTakesItsTurn) {
  game::MenuTweener* tweener = nullptr;
  std::vector<SceneObject*> parts;
  loadScene("Menu", 1, [&] {
    // The order of names matters: the lists below pick parts by index, and the expected times
    // further down follow the same order.
    for (const char* name : {"Above0", "Above1", "Above2", "Left0", "Left1", "Pop0", "Pop1", "Below0", "Right0", "Right1"})
      parts.push_back(&part(name));
    tweener = &SceneObject::create("Tweener").add<game::MenuTweener>();
    tweener->movefrom_obj = {parts[0], parts[1], parts[2]};
    // The empty entry in the middle keeps its slot of 0.1 s. If it were skipped, Left1 would start
    // at 1.4 s instead of 1.5 s and fail its check.
    tweener->fromLeft_obj = {parts[3], nullptr, parts[4]};
    tweener->scalefrom_obj = {parts[5], parts[6]};
    tweener->fromDown_obj = {parts[7]};
    tweener->fromRight_obj = {parts[8], parts[9]};
  });
  runFrames(1, kTick);  // first run: every part jumps to its start
  EXPECT_FLOAT_EQ(parts[0]->transform().position().y, 500.f);
  EXPECT_FLOAT_EQ(parts[3]->transform().position().x, -500.f);
  EXPECT_FLOAT_EQ(parts[5]->transform().localScale().x, 0.f);
  EXPECT_FLOAT_EQ(parts[7]->transform().position().y, -500.f);
  EXPECT_FLOAT_EQ(parts[8]->transform().position().x, 1000.f) << "the right side starts 1000 away";
  const std::vector<double> at = startTimes(parts, 2.5, leftStart);
  // Above 1.0, 1.1, 1.2, then the left list continues: 1.3, (empty) 1.4, 1.5; popping
  // 1.4, 1.5; below 1.2; the right 0.6, 0.8 (each 0.01 s of ticking later).
  const double wanted[] = {1.0, 1.1, 1.2, 1.3, 1.5, 1.4, 1.5, 1.2, 0.6, 0.8};
  for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_NEAR(at[i], wanted[i], 0.025) << parts[i]->name();
  // The last part starts at about 1.5 s and the measuring ran for 2.5 s. Another 2 s let every
  // tween end before the resting places are compared.
  runFrames(200, kTick);
  for (SceneObject* o : parts) {
    EXPECT_NEAR(glm::length(o->transform().position()), 0.f, 1e-3f) << o->name() << " back where it stands";
    EXPECT_NEAR(o->transform().localScale().x, 1.f, 1e-4f);
  }
}

TEST_F(Motion, TrackstweenerFliesInAtEachShowingAndPutsPoppedPartsBackWhenHidden) {
  game::Trackstweener* tweener = nullptr;
  SceneObject *page = nullptr, *above = nullptr, *pop = nullptr;
  loadScene("Menu", 1, [&] {
    page = &SceneObject::create("Page");
    above = &part("Above");
    pop = &part("Pop");
    tweener = &page->add<game::Trackstweener>();
    tweener->movefrom_obj = {above};
    tweener->scalefrom_obj = {pop};
  });
  std::vector<double> at = startTimes({above, pop}, 1.2, leftStart);
  EXPECT_NEAR(at[0], 0.2, 0.025);
  EXPECT_NEAR(at[1], 0.8, 0.025);
  page->hide();
  // The scale is spoiled while the page is already hidden, so the 1 checked below has to be put
  // back by the calls that follow and cannot be left over from the finished pop.
  pop->transform().setLocalScale(glm::vec3(0.3f));
  page->hide();
  tweener->onHidden();
  EXPECT_EQ(pop->transform().localScale(), glm::vec3(1.f));
  // A second passes while the page is hidden. The next times are again measured from the new
  // showing, so the delays must start afresh there.
  runFrames(100, kTick);
  page->show();
  at = startTimes({above, pop}, 1.2, leftStart);
  EXPECT_NEAR(at[0], 0.2, 0.025) << "again at the next showing";
}

// The rest position is kept from the first showing. If the second one took the current position
// instead, a panel cut off at x = -600 would start at -1600 and come to rest at -600, drifting
// further at each interruption.
TEST_F(Motion, MoveTweenAnimStartsEverySecondShowingFromTheSameRestEvenAfterAnInterruptedSlide) {
  SceneObject* panel = nullptr;
  game::MoveTweenAnim* slide = nullptr;
  loadScene("Menu", 1, [&] {
    panel = &part("Panel", {30.f, 40.f, 0.f});
    slide = &panel->add<game::MoveTweenAnim>();
    slide->_moveMode = game::MoveTweenAnim::eMOVE_MODE::Left;
    slide->tweenType = tween::Ease::Linear;
  });
  EXPECT_EQ(slide->_InitialPosition, glm::vec3(30.f, 40.f, 0.f));
  EXPECT_FLOAT_EQ(panel->transform().position().x, 30.f - 1000.f);
  runFrames(20, kTick);  // cut short part way
  panel->hide();
  panel->show();
  EXPECT_FLOAT_EQ(panel->transform().position().x, 30.f - 1000.f) << "from the rest, not from where it was cut off";
  runFrames(80, kTick);
  EXPECT_NEAR(panel->transform().position().x, 30.f, 1e-3f);
  EXPECT_EQ(slide->_InitialPosition, glm::vec3(30.f, 40.f, 0.f));
}

TEST_F(Motion, ScaleTweenAnimPopsAtEveryShowingUnlessItIsOncePerScene) {
  for (const bool once : {false, true}) {
    SCOPED_TRACE(once ? "once per scene" : "every showing");
    SceneObject* badge = nullptr;
    loadScene(once ? "Once" : "Every", 1, [&] {
      badge = &part("Badge");
      badge->add<game::ScaleTweenAnim>().IsAnimOncePerSceneActive = once;
    });
    // No frame has been run yet, so the scale must drop to 0 during the showing itself; otherwise
    // the badge could be seen at full size before it pops.
    EXPECT_FLOAT_EQ(badge->transform().localScale().x, 0.f) << "the first showing pops";
    runFrames(80, kTick);
    badge->hide();
    badge->show();
    EXPECT_FLOAT_EQ(badge->transform().localScale().x, once ? 1.f : 0.f);
    // Animcount counts pops, not showings: after two showings it is 2, but stays 1 where the pop
    // is limited to once per scene.
    EXPECT_EQ(badge->get<game::ScaleTweenAnim>()->Animcount, once ? 1 : 2);
  }
}

// 0.999 is so close to 1 that a comparison with a loose tolerance would let it bounce. The button
// at that scale must not move at all.
TEST_F(Motion, ButtonHighLightScriptBouncesOnlyAButtonAtItsPlainScale) {
  for (const float scale : {1.f, 0.999f}) {
    SCOPED_TRACE(scale);
    SceneObject* button = nullptr;
    loadScene(scale == 1.f ? "Plain" : "Shrunk", 1, [&] {
      button = &part("Button");
      button->transform().setLocalScale(glm::vec3(scale));
      button->add<game::ButtonHighLightScript>();
    });
    runFrames(195, kTick);
    EXPECT_EQ(button->transform().localScale(), glm::vec3(scale)) << "still before two seconds";
    // The bounce can be back at the plain scale when a single sample is taken, so the largest
    // distance over a whole second is kept, from 1.95 s to 2.95 s.
    float furthest = 0.f;
    for (int i = 0; i < 100; ++i) {
      runFrames(1, kTick);
      furthest = std::max(furthest, std::abs(button->transform().localScale().x - scale));
    }
    if (scale == 1.f) EXPECT_GT(furthest, 0.03f);
    else EXPECT_EQ(furthest, 0.f);
  }
}

// With a delay of 0.5 s and a second showing at 0.3 s, the right start is at 0.8 s. The check at
// 0.75 s would see a start left over from the first showing, due at 0.5 s; the one at 0.95 s sees
// the right one.
TEST_F(Motion, LoopScaleTweenAnimDropsAStartStillWaitingFromAnEarlierShowing) {
  SceneObject* coin = nullptr;
  loadScene("Menu", 1, [&] {
    coin = &part("Coin");
    auto& breathe = coin->add<game::LoopScaleTweenAnim>();
    breathe._delay = 0.5f;
  });
  runFrames(30, kTick);
  coin->hide();
  coin->show();  // shown again at 0.3 s: the first start must not come at 0.5 s
  runFrames(45, kTick);
  EXPECT_EQ(coin->transform().localScale(), glm::vec3(1.f));
  runFrames(20, kTick);
  EXPECT_GT(coin->transform().localScale().x, 1.f) << "it starts 0.5 s after the second showing";
}

TEST_F(Motion, FadeEffectHandlerFadesTheAlphaAndKeepsTheColourAndTheObject) {
  engine::UiImage* veil = nullptr;
  loadScene("Menu", 1, [&] {
    SceneObject& o = part("Veil");
    veil = &o.add<engine::UiImage>();
    // The alpha of 0.7 is there to be overwritten: fading out sets it to 1 first. The three
    // different colour parts would reveal a fade that touched more than the alpha.
    veil->color = {0.1f, 0.2f, 0.3f, 0.7f};
    auto& fade = o.add<game::FadeEffectHandler>();
    fade._fademode = game::FadeEffectHandler::eFADE_MODE::fadeOut;
    fade.fadeAmount = 0.f;
    fade.fadeTime = 1.f;
    fade.fadeDelay = 0.5f;
  });
  EXPECT_FLOAT_EQ(veil->color.a, 1.f) << "fading out starts fully seen";
  runFrames(50, kTick);
  EXPECT_FLOAT_EQ(veil->color.a, 1.f) << "during the delay";
  runFrames(50, kTick);
  // At 1.0 s, half a second of delay and half of the one-second fade have gone by, so an even fade
  // stands at 1 - 0.5 = 0.5. It ends at 1.5 s, and the next check comes at 1.6 s.
  EXPECT_NEAR(veil->color.a, 0.5f, 0.02f) << "evenly";
  runFrames(60, kTick);
  EXPECT_FLOAT_EQ(veil->color.a, 0.f);
  EXPECT_EQ(glm::vec3(veil->color), glm::vec3(0.1f, 0.2f, 0.3f));
  EXPECT_TRUE(veil->object().shownSelf());
}

}  // namespace
