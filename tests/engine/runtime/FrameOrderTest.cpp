// The order of one frame, seen by a component and a module that note every call.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

std::vector<std::string> order;

class NotesModule : public engine::EngineModule {
 public:
  void onInput() override { order.push_back("input"); }
  void onPhysicsStep() override { order.push_back("world"); }
  void onAnimate() override { order.push_back("tweens"); }
  void onRender() override { order.push_back("render"); }
};

class NotesComponent : public engine::Component {
 public:
  void onFirstRun() override {
    order.push_back("first");
    engine::dispatcher().post([] { order.push_back("dispatched"); });
    callLater("later", 0.f, [] { order.push_back("delayed"); });
  }
  void onPhysicsStep() override { order.push_back("step"); }
  void onFrame() override { order.push_back("frame"); }
  void onAfterFrame() override { order.push_back("after"); }
};

class FrameOrder : public testing_support::EngineFixture {};

// The first run comes before the first step; a call due at once fires in the same
// frame's timer phase; work posted from elsewhere runs at the start of the next frame.
TEST_F(FrameOrder, FollowsTheDocumentedPhases) {
  engine.addModule<NotesModule>();
  loadScene("S", 5, [] { engine::SceneObject::create("o").add<NotesComponent>(); });
  order.clear();
  runFrames(2, 0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{
                       "input", "first", "step", "world", "delayed", "frame", "tweens", "after", "render",  //
                       "input", "dispatched", "step", "world", "frame", "tweens", "after", "render"}));
}

}  // namespace
