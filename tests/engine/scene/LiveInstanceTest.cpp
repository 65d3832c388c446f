// Live-instance statics: set by the scene when their component is created, empty once it
// is destroyed, under each of the four names, for stand-ins of a class too.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// One class per name; each records what its static read in its own created hook.
struct WithObj : engine::Component {
  static inline Ref<WithObj> Obj;
  bool setBeforeCreated = false;
  void onCreated() override { setBeforeCreated = Obj == this; }
};
struct WithInstance : engine::Component {
  static inline Ref<WithInstance> Instance;
};
struct Withinstance : engine::Component {
  static inline Ref<Withinstance> instance;
};
struct WithMee : engine::Component {
  static inline Ref<WithMee> mee;
};
// A stand-in of a class (a test's fake page) fills the class's own static.
struct StandIn : WithInstance {};
// A member function or a plain member of one of the names is not a static.
struct NotStatic : engine::Component {
  int Obj = 0;
  void instance() {}
};
static_assert(!engine::HasLiveStatic<NotStatic>);
static_assert(engine::HasLiveStatic<StandIn>);

class LiveInstance : public testing_support::EngineFixture {};

TEST_F(LiveInstance, TheStaticIsSetBeforeItsCreatedHookAndReadsEmptyOnceItIsDestroyed) {
  WithObj* page = nullptr;
  WithInstance* toast = nullptr;
  Withinstance* popup = nullptr;
  WithMee* level = nullptr;
  loadScene("Menu", 1, [&] {
    page = &SceneObject::create("Page").add<WithObj>();
    toast = &SceneObject::create("Toast").add<WithInstance>();
    popup = &SceneObject::create("Popup").add<Withinstance>();
    level = &SceneObject::create("Level").add<WithMee>();
  });
  EXPECT_TRUE(page->setBeforeCreated) << "the created hook may use it";
  EXPECT_EQ(WithObj::Obj.get(), page);
  EXPECT_EQ(WithInstance::Instance.get(), toast);
  EXPECT_EQ(Withinstance::instance.get(), popup);
  EXPECT_EQ(WithMee::mee.get(), level);

  loadScene("FinalScene", 2, [] { SceneObject::create("LevelRoot"); });
  EXPECT_FALSE(WithObj::Obj) << "gone with its scene";
  EXPECT_FALSE(WithInstance::Instance);
  EXPECT_FALSE(Withinstance::instance);
  EXPECT_FALSE(WithMee::mee);
}

TEST_F(LiveInstance, AHiddenObjectsComponentIsNotCreatedSoItsStaticWaitsUntilItIsShown) {
  SceneObject* hidden = nullptr;
  loadScene("Menu", 1, [&] {
    hidden = &SceneObject::create("Hidden");
    hidden->hide();
    hidden->add<WithObj>();
  });
  EXPECT_FALSE(WithObj::Obj);
  hidden->show();
  EXPECT_EQ(WithObj::Obj.get(), hidden->get<WithObj>());
}

TEST_F(LiveInstance, AStandInFillsTheStaticOfTheClassItStandsFor) {
  StandIn* fake = nullptr;
  loadScene("Launch", 0, [&] { fake = &SceneObject::create("Fake").add<StandIn>(); });
  EXPECT_EQ(WithInstance::Instance.get(), fake);
}

TEST_F(LiveInstance, TheLaterOfTwoInstancesHoldsTheStatic) {
  loadScene("Menu", 1, [] {
    SceneObject::create("First").add<WithObj>();
    SceneObject::create("Second").add<WithObj>();
  });
  ASSERT_TRUE(WithObj::Obj);
  EXPECT_EQ(WithObj::Obj->object().name(), "Second");
}

// Scene code works on the runtime its objects belong to, not on whichever is current.
TEST(SceneRuntime, AComponentsDelayedCallsAndRoutinesGoToTheRuntimeOfItsObject) {
  engine::SceneRuntime first;
  engine::Component& c = first.create("Timer").add<engine::Component>();
  engine::SceneRuntime second;  // now the current one
  ASSERT_EQ(engine::SceneRuntime::current(), &second);
  c.callLater("Tick", 1.f, [] {});
  EXPECT_EQ(first.delayedCalls().pendingCount(), 1u);
  EXPECT_EQ(second.delayedCalls().pendingCount(), 0u);
  auto child = &SceneObject::create("Child", &c.object());
  EXPECT_EQ(&child->runtime(), &first) << "a child joins its parent's scene";
}

}  // namespace
