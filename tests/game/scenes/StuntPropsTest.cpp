// The stunt props as the course files place them: the prop park (content/courses/props.json)
// builds every prop with the settings its file gives, wired to the parts the course triggers
// and the props move; bad prop settings are reported naming file and field.
#include "game/scenes/StuntProps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/common/ContentFolder.h"
#include "game/level/CourseFile.h"
#include "game/level/CourseProps.h"
#include "game/level/CreateWall.h"
#include "game/level/Disableit.h"
#include "game/level/MaterialOffsetChange.h"
#include "game/level/MoveObject.h"
#include "game/level/MovingSphere.h"
#include "game/level/Parachute.h"
#include "game/level/PlayEffects.h"
#include "game/level/RotateAngle.h"
#include "game/level/RotatePendulumObject.h"
#include "game/level/Spinners.h"
#include "game/level/Wallsetup.h"
#include "game/level/moveObject2.h"
#include "game/level/savePointCube.h"
#include "game/scenes/CourseBuilder.h"
#include "game/scenes/PropTemplates.h"
#include "packages/tween/TweenSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::SceneObject;
using glm::vec3;

// Builds courses with the stunt props registered, either from the content file or from JSON
// written in the test, and finds the finished components by class.
class StuntProps : public testing_support::EngineFixture {
 protected:
  // The physics and tween modules, the prop templates and the prop table are all in place before a
  // test builds its first course. The table is a member, so it is already constructed when this
  // body fills it.
  StuntProps() {
    engine.addModule<engine::PhysicsWorld>();
    engine.addModule<tween::TweenSystem>(engine.time());
    game::PropTemplates::defineAll(engine.templates());
    game::addStuntProps(props);
  }

  SceneObject& buildFile(const game::CourseFile& course) { return game::CourseBuilder(props).build(course); }
  // A course of these pieces after a finish at pieces[0], built.
  SceneObject& build(const std::string& pieces) {
    // The finish takes pieces[0], so the first piece a test passes in is pieces[1]. That is why
    // the expected reports below all name pieces[1].
    auto c = game::CourseFile::parse(R"({"reward": 1, "stars": 0, "spawn": {"position": [0, 1, -5]},
                                         "pieces": [{"kind": "finish", "position": [0, 0, 500]}, )" +
                                         pieces + "]}",
                                     "t.json");
    EXPECT_TRUE(c) << c.error();
    // Moved into the fixture so that the course lives as long as the test and not just until this
    // helper returns.
    course = std::move(c.value());
    return buildFile(course);
  }
  template <class T>
  static std::vector<T*> all(const SceneObject& root) {
    std::vector<T*> found;
    // Hidden objects have to be included: a Disableit prop hides its own object, and the park test
    // still looks it up after that.
    root.getAllInChildren(found, true);
    return found;
  }
  // The one prop of this class under `root`.
  template <class T>
  static T& only(const SceneObject& root) {
    const auto found = all<T>(root);
    EXPECT_EQ(found.size(), 1u) << typeid(T).name();
    // A reference has to be returned, and gtest's fatal assertions work only in functions
    // returning void, so an exception ends the test instead. With two or more matches the check
    // above fails but the test goes on with the first.
    if (found.empty()) throw std::runtime_error("no such prop");
    return *found.front();
  }

  game::CourseProps props;
  game::CourseFile course;
};

TEST_F(StuntProps, ThePropParkHoldsEveryPropWithTheSettingsItsFileGives) {
  testing_support::LogCapture log;
  const auto file = game::CourseFile::load(game::contentPath("courses/props.json"));
  ASSERT_TRUE(file) << file.error();
  // Building is checked separately from running: the log must be empty here, before any frame, and
  // again at the end of the test.
  SceneObject& park = buildFile(*file);
  EXPECT_TRUE(log.lines().empty()) << log.all();

  // One of each, each with a setting from the file (the rest keep their defaults).
  EXPECT_EQ(only<game::MoveObject>(park).speed, 3.f);
  EXPECT_EQ(only<game::moveObject2>(park).TargetPos, vec3(0.f, 0.35f, 78.f));
  EXPECT_EQ(only<game::MovingSphere>(park).SphereObstacle->object().name(), "Ball");
  EXPECT_EQ(only<game::RotateAngle>(park).angleY, 60.f);
  EXPECT_EQ(only<game::CreateWall>(park).Rows, 4);
  EXPECT_EQ(only<game::CreateWall>(park).Wallobj, game::PropTemplates::kBrick);
  // Two are expected because the trigger volume for the wall made at run time has a Wallsetup of
  // its own, which starts without that wall's bricks.
  EXPECT_EQ(all<game::Wallsetup>(park).size(), 2u) << "the wall's and the one CreateWall fills";
  EXPECT_EQ(only<game::PlayEffects>(park)._meshWood.at(0)->name(), "Crate");
  EXPECT_EQ(only<game::Parachute>(park).object().name(), "FloatingCrate");
  EXPECT_EQ(only<game::savePointCube>(park).object().tag(), "Savepoint");
  EXPECT_EQ(only<game::RotatePendulumObject>(park).r_type, game::Typee::Pendulum);
  EXPECT_EQ(only<game::RotatePendulumObject>(park).pendulum_dist, 50.f);
  EXPECT_EQ(only<game::RotateScript>(park).counterwise, 1.f);
  EXPECT_EQ(only<game::Rotateobject>(park).direction, game::Rotateobject::Direction::anticlockwise);
  EXPECT_EQ(only<game::RotateObject>(park).RoteationSpeed, 45.f);
  EXPECT_TRUE(only<game::RotateObjectDirections>(park).Z);
  EXPECT_EQ(only<game::ObjectRotateTo>(park).ySpeed, 90.f);
  EXPECT_TRUE(only<game::MaterialOffsetChange>(park).DownToTop);
  EXPECT_EQ(only<game::Disableit>(park).timetodisable, 3.f);

  // Running: the save point is invisible, CreateWall has built its wall for its trigger,
  // the start smoke has gone.
  runSeconds(3.5);
  EXPECT_FALSE(only<game::savePointCube>(park).object().get<engine::MeshRenderer>()->enabled());
  // Looked up through the runtime by name, since this wall is made by CreateWall while the scene
  // runs and is not a piece of the course file.
  SceneObject* wall = engine.runtime().find("Wall");
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->children().size(), 12u);
  auto& brickTrigger = *park.findChild("BrickWalltrigger")->get<game::Wallsetup>();
  // The same count as the wall's children, so the trigger was handed each brick that CreateWall
  // made.
  EXPECT_EQ(brickTrigger.Allbricks.size(), 12u);
  // The file gives timetodisable as 3 and the scene has run for 3.5 s, so the object has hidden
  // itself by now.
  EXPECT_FALSE(only<game::Disableit>(park).object().shownSelf());
  EXPECT_TRUE(log.lines().empty()) << log.all();
}

// What each trigger of the course reaches, called as the vehicle's triggers call it: the
// volume (or its parent) by its tag, and the parts the builder made move.
TEST_F(StuntProps, TheTriggersOperationsReachTheParts) {
  // The loaded course is a temporary that lives until the end of this statement, so it outlasts
  // the build but not the frames that follow.
  SceneObject& park = buildFile(*game::CourseFile::load(game::contentPath("courses/props.json")));
  // The wall from CreateWall has to exist before its trigger is called below, otherwise
  // Enableallbricks would have no bricks of that wall to free.
  runFrames(2);
  std::vector<engine::Collider*> colliders;
  park.getAllInChildren(colliders);
  // Collects the objects whose collider is a trigger and carries the tag, in the way a vehicle
  // would meet them.
  const auto volumes = [&](std::string_view tag) {
    std::vector<SceneObject*> found;
    for (auto* c : colliders)
      if (c->isTrigger() && c->object().tag() == tag) found.push_back(&c->object());
    // A loop over an empty list would do nothing and hide a missing tag, so the lookup itself has
    // to fail the test.
    EXPECT_FALSE(found.empty()) << "no volume tagged " << tag;
    return found;
  };
  for (SceneObject* v : volumes("Walltrigger")) v->get<game::Wallsetup>()->Enableallbricks();
  for (SceneObject* v : volumes("MovingSphere")) v->get<game::MovingSphere>()->EnableMovement();
  // For the lift and the ring the tagged volume is a child and the component sits on its parent;
  // for the other three tags the component is on the volume itself.
  for (SceneObject* v : volumes("MovingObj")) v->parent()->get<game::moveObject2>()->move1();
  for (SceneObject* v : volumes("Ring")) v->parent()->get<game::RotateAngle>()->RotateObj();
  for (SceneObject* v : volumes("woodenbox")) v->get<game::PlayEffects>()->playwoodeneffect();
  runSeconds(1.0);

  // One wall is laid out by the course and the other is made at run time, so they are found by
  // different routes but must react alike.
  for (SceneObject* wall : {park.findChild("BrickWall"), engine.runtime().find("Wall")}) {
    std::vector<engine::RigidBody*> bricks;
    wall->getAllInChildren(bricks);
    EXPECT_GE(bricks.size(), 12u);
    // A kinematic body is not moved by forces, so the bricks can only fall once this flag is
    // cleared.
    for (auto* body : bricks) EXPECT_FALSE(body->isKinematic()) << body->object().name();
  }
  EXPECT_LT(park.findChild("Boulder/Ball")->transform().position().z, 117.5f) << "the boulder rolls down its ramp";
  // The platform's target is at z 78, so its z has to grow. After one second only the direction is
  // checked, not the distance covered.
  EXPECT_GT(park.findChild("Lift")->transform().position().z, 62.f) << "the lift sets off";
  // The file sets angleY to 60, and the turn has to be complete within the second; the tolerance
  // only covers rounding.
  EXPECT_NEAR(park.findChild("Ring")->transform().eulerAngles().y, 60.f, 0.01f);
  // The crate's mesh object is hidden and its effect shown in its place, both from the one call to
  // playwoodeneffect.
  EXPECT_FALSE(park.findChild("Crate/Crate")->shownSelf());
  EXPECT_TRUE(park.findChild("Crate/WoodEffect")->shownSelf());
}

TEST_F(StuntProps, APlatformWithNoTargetStaysWhereItStands) {
  SceneObject& root = build(R"({"kind": "platform", "position": [5, 1, 20], "settings": {"speed": 1}})");
  auto& platform = only<game::moveObject2>(root);
  // Without a target in the settings, the prop takes its own placed position as the target and not
  // the origin, so a call to move1 has nowhere to go.
  EXPECT_EQ(platform.TargetPos, vec3(5.f, 1.f, 20.f));
  platform.move1();
  runSeconds(1.5);
  EXPECT_EQ(platform.transform().position(), vec3(5.f, 1.f, 20.f));
}

TEST_F(StuntProps, APropNamedAgainOnItsOwnKindSetsTheSameComponent) {
  // The pendulum kind already brings a RotatePendulumObject, and the props block names that class
  // again. A second component would make the lookup by class fail, and both values must end up on
  // the one that is there: r_type from settings, pendulum_dist from props.
  SceneObject& root = build(R"({"kind": "pendulum", "settings": {"r_type": "Pendulum"},
                                "props": {"RotatePendulumObject": {"pendulum_dist": 20}}})");
  auto& pendulum = only<game::RotatePendulumObject>(root);
  EXPECT_EQ(pendulum.r_type, game::Typee::Pendulum);
  EXPECT_EQ(pendulum.pendulum_dist, 20.f);
}

TEST_F(StuntProps, BadPropSettingsAreReportedAndCostOnlyTheirField) {
  // Each row pairs a faulty piece with the report it must cause and a check of what was built.
  // Either the prop is left out because the piece lacks what it needs, or only the faulty field
  // loses its value.
  const struct {
    const char* piece;
    const char* report;
    std::function<void(SceneObject&)> check;  // on the course
  } cases[] = {
      {R"({"kind": "road", "props": {"Parachute": {}}})",
       "t.json: pieces[1].props.Parachute: the piece has no body to drop",
       [](SceneObject& c) { EXPECT_TRUE(all<game::Parachute>(c).empty()); }},
      {R"({"kind": "trigger", "tag": "Crash", "props": {"MaterialOffsetChange": {"Xaxis": true}}})",
       "t.json: pieces[1].props.MaterialOffsetChange: the piece draws nothing to scroll",
       [](SceneObject& c) { EXPECT_TRUE(all<game::MaterialOffsetChange>(c).empty()); }},
      {R"({"kind": "pendulum", "settings": {"r_type": "Swing", "pendulum_dist": 10}})",
       "t.json: pieces[1].settings.r_type: \"Swing\" is not one of Rotation, Pendulum",
       [](SceneObject& c) {
         // The unknown name leaves r_type at Rotation, while the valid distance beside it is still
         // applied.
         EXPECT_EQ(only<game::RotatePendulumObject>(c).r_type, game::Typee::Rotation);
         EXPECT_EQ(only<game::RotatePendulumObject>(c).pendulum_dist, 10.f);
       }},
      {R"({"kind": "decoration", "props": {"Rotateobject": {"direction": "widdershins", "speed": 9}}})",
       "t.json: pieces[1].props.Rotateobject.direction: \"widdershins\" is not one of clockwise, anticlockwise",
       [](SceneObject& c) { EXPECT_EQ(only<game::Rotateobject>(c).speed, 9.f); }},
      {R"({"kind": "decoration", "props": {"MoveObject": {"speed": -2, "delayTime": 1}}})",
       "t.json: pieces[1].props.MoveObject.speed: must not be below 0",
       [](SceneObject& c) {
         // The rejected -2 leaves speed at 0, and the delay that follows it in the same block is
         // still read.
         EXPECT_EQ(only<game::MoveObject>(c).speed, 0.f);
         EXPECT_EQ(only<game::MoveObject>(c).delayTime, 1.f);
       }},
      {R"({"kind": "trigger", "tag": "Walltrigger", "props": {"CreateWall": {"Rows": 500}}})",
       "t.json: pieces[1].props.CreateWall.Rows: must be from 0 to 100",
       [](SceneObject& c) { EXPECT_EQ(only<game::CreateWall>(c).Rows, 10); }},
      {R"({"kind": "ring", "settings": {"angleZ": "up"}})", "t.json: pieces[1].settings.angleZ: not a number",
       [](SceneObject& c) { EXPECT_EQ(only<game::RotateAngle>(c).angleZ, 0.f); }},
      {R"({"kind": "decoration", "props": {"RotateScript": {"VAl": [1, 2]}}})",
       "t.json: pieces[1].props.RotateScript.VAl: needs 3 numbers, has 2",
       [](SceneObject& c) { EXPECT_EQ(only<game::RotateScript>(c).VAl, vec3(0.f)); }},
  };
  for (const auto& c : cases) {
    // A new capture for each row, so that a report from an earlier row cannot satisfy this one.
    testing_support::LogCapture log;
    SceneObject& root = build(c.piece);
    EXPECT_TRUE(log.contains(c.report)) << c.piece << "\n" << log.all();
    c.check(root);
    // The course is taken down and a frame run before the next row builds its own, so that pieces
    // do not pile up in the scene.
    root.destroy();
    runFrames(1);
  }
}

}  // namespace
