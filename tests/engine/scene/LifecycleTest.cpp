/*
 * Checks the order in which a component's hooks run as its object is loaded, shown, hidden,
 * disabled and destroyed. Recorder components append each hook call to the fixture's log, and the
 * tests compare that log with the expected sequence, often clearing it first to look at one step
 * alone. Created, shown and hidden hooks run inside the call that causes them or at the end of a
 * load, while first runs, steps and frames wait for the loop. Destruction is asked for at once but
 * carried out when the frame ends.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/scene/Recorder.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using testing_support::Recorder;

class Lifecycle : public testing_support::EngineFixture {
 protected:
  // Every Recorder of a test writes here by reference, so entries from different objects keep
  // their true order.
  std::vector<std::string> log;

  // A missing entry gives npos, the largest size_t, which compares as later than any real
  // position.
  std::size_t indexOf(const std::string& entry) const {
    auto it = std::find(log.begin(), log.end(), entry);
    return it == log.end() ? std::string::npos : std::size_t(it - log.begin());
  }
  // The colon ties the match to the hook part, so a label such as "stepper" would not be dropped
  // along with "step".
  std::vector<std::string> without(const std::string& hook) const {
    std::vector<std::string> out;
    for (const auto& e : log)
      if (e.find(":" + hook) == std::string::npos) out.push_back(e);
    return out;
  }
};

// A live-instance static, as pages keep them.
class Page : public engine::Component {
 public:
  static inline Ref<Page> instance;
  void onCreated() override { instance = this; }
};

TEST_F(Lifecycle, EveryCreatedHookOfALoadedSceneRunsBeforeAnyFirstRun) {
  loadScene("S", 5, [&] {
    for (const char* name : {"a", "b", "c"}) SceneObject::create(name).add<Recorder>(log, name);
  });
  // Created and shown while loading; first runs wait for the loop.
  EXPECT_EQ(log, (std::vector<std::string>{"a:created", "a:shown", "b:created", "b:shown", "c:created", "c:shown"}));
  runFrames(1);
  // "c" is made last, so its created entry marks the end of all the created hooks.
  const std::size_t lastCreated = indexOf("c:created");
  for (const char* name : {"a", "b", "c"}) EXPECT_GT(indexOf(std::string(name) + ":first"), lastCreated);
}

TEST_F(Lifecycle, CreatedShownFirstRunThenStepsAndFrames) {
  loadScene("S", 5, [&] { SceneObject::create("a").add<Recorder>(log, "a"); });
  // At 0.02 s a frame, each of these frames holds exactly one physics step, which lets the whole
  // log be compared.
  runFrames(2, 0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"a:created", "a:shown", "a:first", "a:step", "a:frame", "a:after",
                                           "a:step", "a:frame", "a:after"}));
}

TEST_F(Lifecycle, ShowingRunsTheSubtreeHooksInsideTheCallAndCreatesLateComers) {
  SceneObject* parent = nullptr;
  loadScene("S", 5, [&] {
    parent = &SceneObject::create("parent");
    // While a scene is being built, the hooks wait until the build function returns. Otherwise the
    // created entry would already be in the log by the time hide() is called below.
    parent->add<Recorder>(log, "parent");
    auto& child = SceneObject::create("child", parent);
    child.add<Recorder>(log, "child");
    parent->hide();  // starts hidden: nobody is created yet
  });
  EXPECT_TRUE(log.empty());
  runFrames(3);
  EXPECT_TRUE(log.empty()) << "hidden objects get no calls";

  parent->show();
  EXPECT_EQ(log, (std::vector<std::string>{"parent:created", "parent:shown", "child:created", "child:shown"}));
  log.clear();

  parent->hide();
  EXPECT_EQ(log, (std::vector<std::string>{"parent:hidden", "child:hidden"}));
  log.clear();
  runFrames(2);
  EXPECT_TRUE(log.empty());

  parent->show();  // shown again: no second creation, and the first run is still to come
  EXPECT_EQ(log, (std::vector<std::string>{"parent:shown", "child:shown"}));
  runFrames(1);
  // The first show was followed by a hide with no frame between them, so the first run stayed
  // pending and happens only now.
  EXPECT_EQ(std::count(log.begin(), log.end(), "parent:first"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "parent:created"), 0);
}

TEST_F(Lifecycle, DisabledComponentIsCreatedButGetsNoCalls) {
  Recorder* r = nullptr;
  loadScene("S", 5, [&] {
    r = &SceneObject::create("a").add<Recorder>(log, "a");
    // Disabling during the build comes before the shown hook but does not hold back the created
    // one.
    r->setEnabled(false);
  });
  runFrames(2);
  EXPECT_EQ(log, std::vector<std::string>{"a:created"});
  r->setEnabled(true);
  runFrames(1);
  // A default frame of 1/60 s need not contain a physics step, so steps are left out of the
  // comparison.
  EXPECT_EQ(without("step"), (std::vector<std::string>{"a:created", "a:shown", "a:first", "a:frame", "a:after"}));
}

TEST_F(Lifecycle, DestroyHappensAtFrameEndAndClearsTheLiveInstance) {
  SceneObject* obj = nullptr;
  loadScene("S", 5, [&] {
    obj = &SceneObject::create("page");
    obj->add<Page>();
    obj->add<Recorder>(log, "page");
    SceneObject::create("child", obj).add<Recorder>(log, "child");
  });
  runFrames(1);
  ASSERT_TRUE(Page::instance);
  Ref<SceneObject> ref(obj);
  obj->destroy();
  // The mark is set at once on the whole subtree, yet the objects still exist, so obj may be used
  // until the next frame has run.
  EXPECT_TRUE(obj->isDestroyed());
  EXPECT_TRUE(obj->findChild("child")->isDestroyed());
  EXPECT_TRUE(Page::instance) << "still there until the frame ends";
  log.clear();
  runFrames(1);
  EXPECT_FALSE(Page::instance);
  EXPECT_FALSE(ref);
  // Presence is checked apart from order, since npos would also take part in the comparison below.
  EXPECT_NE(indexOf("page:hidden"), std::string::npos);
  EXPECT_LT(indexOf("page:hidden"), indexOf("page:destroyed"));
  EXPECT_NE(indexOf("child:destroyed"), std::string::npos);
  EXPECT_EQ(engine.runtime().find("page"), nullptr);
}

TEST_F(Lifecycle, ObjectsAddedAtRunTimeStartAtOnceAndRunFirstBeforeTheirFrame) {
  loadScene("S", 5, [] {});
  runFrames(1);
  // With no load in progress, add() runs the created and shown hooks before it returns.
  auto& o = SceneObject::create("late");
  o.add<Recorder>(log, "late");
  EXPECT_EQ(log, (std::vector<std::string>{"late:created", "late:shown"}));
  runFrames(1, 0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"late:created", "late:shown", "late:first", "late:step", "late:frame",
                                           "late:after"}));
}

TEST_F(Lifecycle, HiddenComponentsAndTimeScaleZeroGetNoSteps) {
  Recorder* r = nullptr;
  loadScene("S", 5, [&] { r = &SceneObject::create("a").add<Recorder>(log, "a"); });
  // This frame gets the first run out of the way, so the cleared log holds only repeated hooks.
  runFrames(1, 0.02f);
  log.clear();
  engine.time().setTimeScale(0.f);
  runFrames(10, 0.02f);
  // At scale zero no game time builds up, so no step ever falls due.
  EXPECT_EQ(std::count(log.begin(), log.end(), "a:step"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a:frame"), 10) << "frames go on while paused";
  engine.time().setTimeScale(1.f);
  log.clear();
  r->object().hide();
  runFrames(10, 0.02f);
  // hide() itself logs the one entry, and the ten frames after it add nothing.
  EXPECT_EQ(log, std::vector<std::string>{"a:hidden"});
}

}  // namespace
