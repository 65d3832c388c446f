/*
 * Checks how the scene manager switches scenes, by replacing the current one or by loading another
 * over several frames. The fixture defines two scenes, Launch and Menu, and each test starts the
 * engine on Launch. A load call only makes a request, and the switch happens in a later frame, so
 * the tests run frames before they look at the active scene, the surviving objects, the logged
 * events or the listeners.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/scene/Recorder.h"
#include "tests/support/EngineFixture.h"
#include "engine/core/EventNames.h"

namespace {

using engine::LoadMode;
using engine::SceneInfo;
using engine::SceneObject;
using testing_support::Recorder;

// Set in one scene's step, read by the next scene's created hook.
int chosenLevel = 0;

class ReadsLevel : public engine::Component {
 public:
  // Static, so it can be read without finding the component. It starts at -1, which is neither of
  // the levels the test sets.
  static inline int seen = -1;
  void onCreated() override { seen = chosenLevel; }
};

class Scenes : public testing_support::EngineFixture {
 protected:
  std::vector<std::string> log;
  void SetUp() override {
    // A definition holds a name, a build number, a function that fills the scene, and one that
    // reports load progress, left empty here.
    engine.scenes().define({"Launch", 0, [this] {
                              auto& keeper = SceneObject::create("AdManager");
                              keeper.add<Recorder>(log, "kept");
                              // Marks the object to survive when Launch is replaced; LaunchOnly
                              // gets no such mark and serves as the contrast.
                              engine::scenes().keepAcrossLoads(keeper);
                              SceneObject::create("LaunchOnly").add<Recorder>(log, "local");
                            },
                            {}});
    engine.scenes().define({"Menu", 1, [this] {
                              SceneObject::create("MenuRoot").add<Recorder>(log, "menu");
                              SceneObject::create("Reader").add<ReadsLevel>();
                            },
                            {}});
  }
  void quiet() { engine::Log::setStderr(false); }
  // Restoring the output here covers the tests that call quiet(), even when a failed ASSERT leaves
  // the test body early.
  void TearDown() override {
    engine::Log::setStderr(true);
    EngineFixture::TearDown();
  }
};

TEST_F(Scenes, ReplacingASceneKeepsTheKeptObjectsAndLogsTheLoad) {
  ASSERT_TRUE(engine.start(0));
  runFrames(1);
  // Keeps the per-frame entries out of the log, so what follows is about creation and destruction.
  for (auto& r : engine.runtime().findComponents<Recorder>()) r->recordFrames = false;
  log.clear();
  ASSERT_TRUE(engine.scenes().load("Menu"));
  runFrames(1);
  EXPECT_EQ(engine.scenes().active().name, "Menu");
  EXPECT_EQ(engine.scenes().active().build, 1);
  EXPECT_NE(engine.runtime().find("AdManager"), nullptr);
  EXPECT_EQ(engine.runtime().find("LaunchOnly"), nullptr);
  EXPECT_NE(std::find(log.begin(), log.end(), "local:destroyed"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "kept:destroyed"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "kept:created"), log.end()) << "kept objects are not made again";
  const auto loads = eventsNamed(engine::ev::SceneLoad);
  // The start on Launch counts as a load too, so it is the first of the two events.
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0].text("name"), "Launch");
  EXPECT_EQ(loads[1].text("name"), "Menu");
  EXPECT_EQ(loads[1].integer("build"), 1);
  EXPECT_EQ(loads[1].text("mode"), "replace");
}

TEST_F(Scenes, ALoadTakesEffectAfterTheCurrentStepSoTheNewSceneSeesWhatWasSetAfterTheCall) {
  ASSERT_TRUE(engine.start(0));
  chosenLevel = 0;
  engine.scenes().load(1);  // as ShowMenu does before the flag is set
  chosenLevel = 7;
  EXPECT_EQ(engine.scenes().active().name, "Launch");
  runFrames(1);
  EXPECT_EQ(engine.scenes().active().name, "Menu");
  // A 0 here would mean that Menu was created inside the load call, before the second assignment.
  EXPECT_EQ(ReadsLevel::seen, 7);
}

TEST_F(Scenes, UnknownScenesAreRefusedWithoutChangingAnything) {
  quiet();
  ASSERT_TRUE(engine.start(0));
  EXPECT_FALSE(engine.scenes().load("Nowhere"));
  // Only build numbers 0 and 1 are defined, so 9 is unknown, just as the name is.
  EXPECT_FALSE(engine.scenes().load(9));
  EXPECT_EQ(engine.scenes().loadAsync("Nowhere"), nullptr);
  runFrames(1);
  EXPECT_EQ(engine.scenes().active().name, "Launch");
}

TEST_F(Scenes, AsyncLoadReportsProgressThenSwitchesAndNotifies) {
  float work = 0.f;
  // The progress function captures work by reference and adds a quarter at each call, so it
  // reaches 1 on the fourth.
  engine.scenes().define({"FinalScene", 2, [] { SceneObject::create("Level"); }, [&work] {
                            work += 0.25f;
                            return work;
                          }});
  ASSERT_TRUE(engine.start(0));
  std::vector<std::string> notified;
  // The listener stays registered only as long as sub holds the subscription.
  auto sub = engine.scenes().onLoaded([&](const SceneInfo& s, LoadMode m) {
    notified.push_back(s.name + (m == LoadMode::Async ? "/async" : "/replace"));
  });
  auto op = engine.scenes().loadAsync("FinalScene");
  ASSERT_TRUE(op);
  std::vector<float> progress;
  // The limit of six frames keeps a load that never finishes from hanging the test.
  for (int i = 0; i < 6 && !op->isDone(); ++i) {
    runFrames(1);
    progress.push_back(op->progress());
  }
  // Until the switch, progress is 0.9 of the work done: 0.25, 0.5 and 0.75 give 0.225, 0.45 and
  // 0.675. The fourth frame completes the work and switches, so it reports 1 and not 0.9.
  const std::vector<float> expected{0.225f, 0.45f, 0.675f, 1.f};
  // Must be fatal, because the loop below indexes progress by the expected size.
  ASSERT_EQ(progress.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6f);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(engine.scenes().active().name, "FinalScene");
  EXPECT_EQ(notified, std::vector<std::string>{"FinalScene/async"});
  EXPECT_EQ(eventsNamed(engine::ev::SceneLoad).back().text("mode"), "async");

  sub.reset();  // a listener that leaves hears no more
  engine.scenes().load("Menu");
  runFrames(1);
  EXPECT_EQ(notified.size(), 1u);
}

TEST_F(Scenes, SceneTimeRestartsWithEachLoad) {
  ASSERT_TRUE(engine.start(0));
  runSeconds(2);
  engine.scenes().load("Menu");
  runFrames(1);
  runSeconds(0.5);
  // The frame that performs the load does not count towards scene time, but it does count towards
  // the time since start, hence the extra 1/60 below.
  EXPECT_NEAR(engine.time().sinceSceneLoad(), 0.5, 1e-6);
  EXPECT_NEAR(engine.time().sinceStart(), 2.0 + 0.5 + 1.0 / 60, 1e-6);
}

}  // namespace
