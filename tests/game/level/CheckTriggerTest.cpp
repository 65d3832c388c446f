// The course triggers of a vehicle: the rules in their order, the chain of views and
// platforms, slow motion, stars, save points, the props they start, the targets, and a
// parked vehicle hearing nothing.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/level/OnFootRider.h"
#include "game/level/PlayercontrolUI.h"
#include "game/level/PropCalls.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using level_testing::LevelFixture;
using Strings = std::vector<std::string>;

// The props' calls as the triggers make them: "<operation>:<object>". Installed once the
// level scene is built (its props fill the table in as it is built).
class PropRecorder {
 public:
  Strings calls;
  // Overwrites five entries of the shared table with calls that point back at this recorder, so it
  // has to live for as long as the table may be used.
  void install() {
    auto& p = game::PropCalls::installed();
    p.move1 = record("move1");
    p.EnableMovement = record("EnableMovement");
    p.RotateObj = record("RotateObj");
    p.Enableallbricks = record("Enableallbricks");
    p.playwoodeneffect = record("playwoodeneffect");
  }

 private:
  // The operation's name is copied into the returned call, while calls is reached through this.
  // Returning true gives the trigger the answer of a prop that did its part.
  game::PropCalls::Call record(std::string what) {
    return [this, what](engine::SceneObject& o) {
      calls.push_back(what + ":" + o.name());
      return true;
    };
  }
};

// A rider on foot for the parked-vehicle rule.
class StandingRider : public game::OnFootRider {
 public:
  // Starts on foot; a test sets it to put the rider back in the vehicle.
  bool inside = false;
  bool insideVehicle() const override { return inside; }
  game::CheckVehilcestatusnow* currentVehicle() const override { return nullptr; }
  void GetInVehiclenow() override {}
  void GetVehicleNow() override {}
  void JumpNow() override {}
  void GetOutFromVehilcenow() override {}
};

class Triggers : public LevelFixture {
 protected:
  PropRecorder props;
  // The order matters: building the level fills the table with the real props, so a recorder
  // installed earlier would be overwritten.
  void SetUp() override {
    openLevel();
    letLevelIn();
    props.install();
  }
};

// Each row gives a volume's tag and name and the exact calls expected from it. An empty list means
// that the volume must call no prop at all.
TEST_F(Triggers, EachRuleOfAVolumeRunsInTheCourseOrderAndOnlyTheFirstOfTheChain) {
  struct Row {
    const char* tag;
    const char* name;
    Strings calls;
  } rows[] = {
      {"MovingSphere", "BallTrigger", {"EnableMovement:BallTrigger"}},
      {"Ring", "RingTrigger", {"RotateObj:Ring"}},  // the ring is the volume's parent
      {"woodenbox", "Crate", {"playwoodeneffect:Crate"}},
      {"Walltrigger", "Gate", {"Enableallbricks:Gate"}},               // by tag
      {"Untagged", "Walltrigger2", {"Enableallbricks:Walltrigger2"}},  // by name
      // Both: released twice, which changes nothing.
      {"Walltrigger", "Walltrigger", {"Enableallbricks:Walltrigger", "Enableallbricks:Walltrigger"}},
      {"MovingObj", "PlatformTrigger", {"move1:Platform"}},  // the platform is the volume's parent
      {"walltrigger", "Gate", {}},                           // tags match exactly
      {"ring", "RingTrigger", {}},
  };
  for (const Row& row : rows) {
    // The table and recorder serve every row, so calls left from the row before would spoil the
    // comparison.
    props.calls.clear();
    // The ring row needs a parent called "Ring", since its call is recorded under the parent's
    // name. The other rows get a "Platform", which matters to the MovingObj row alone.
    engine::SceneObject& parent = engine::SceneObject::create(std::string(row.tag) == "Ring" ? "Ring" : "Platform");
    // Fifty units down, the volumes are well away from the vehicle, so the calls come from enter()
    // and not from a real overlap.
    parent.transform().setPosition({0.f, -50.f, 0.f});
    enter(row.tag, row.name, &parent);
    EXPECT_EQ(props.calls, row.calls) << row.tag << " / " << row.name;
    // The MovingObj row leaves the vehicle attached to its platform; detaching it gives the next
    // row a free vehicle.
    vehicle().setParent(nullptr);
  }
}

// The same volumes in a course as built, with its props: each reaches its real prop.
class BuiltCourse : public LevelFixture {};

TEST_F(BuiltCourse, TheVolumesOfABuiltCourseStartTheirProps) {
  openLevel({.course = R"({
    "reward": 100, "stars": 0, "spawn": {"position": [0, 0.4, 0]},
    "pieces": [
      {"kind": "ground", "size": [100, 1, 100]},
      {"kind": "ring", "position": [0, 3, 40], "settings": {"angleZ": 90, "timeValue": 0.3}},
      {"kind": "wall", "position": [20, 0, 40], "settings": {"Rows": 2, "Columns": 2}},
      {"kind": "ball", "position": [-20, 1, 40]},
      {"kind": "box", "name": "Crate", "tag": "woodenbox", "position": [0, 0.8, 60]},
      {"kind": "platform", "position": [0, 0, 80], "settings": {"TargetPos": [0, 2, 80], "speed": 1, "waitTime": 1}},
      {"kind": "finish", "position": [0, 0.1, 95]}
    ]})"});
  letLevelIn();
  // Hands the built volume's collider straight to the trigger code, so the vehicle need not be
  // driven to each one. A missing volume ends this helper but not the test.
  const auto enterBuilt = [&](const char* name) {
    engine::SceneObject* volume = engine.runtime().find(name);
    ASSERT_NE(volume, nullptr) << name;
    trigger().onTriggerEnter(*volume->get<engine::Collider>());
  };
  enterBuilt("RingTrigger");
  enterBuilt("Walltrigger");
  enterBuilt("BallTrigger");
  enterBuilt("Crate");
  enterBuilt("PlatformTrigger");
  run(1.2);
  EXPECT_NEAR(engine.runtime().find("Ring")->transform().eulerAngles().z, 90.f, 0.5f) << "the ring swung";
  EXPECT_FALSE(engine.runtime().find("Brick")->get<engine::RigidBody>()->isKinematic()) << "the wall released";
  // The prop's root and the body inside it are both named "Ball", hence the lookup of a child with
  // the same name.
  EXPECT_FALSE(engine.runtime().find("Ball")->findChild("Ball")->get<engine::RigidBody>()->isKinematic()) << "the ball rolls";
  EXPECT_GT(engine.runtime().find("Platform")->transform().position().y, 1.5f) << "the platform rose";
  EXPECT_EQ(vehicle().parent(), engine.runtime().find("Platform")) << "carrying the vehicle";
  EXPECT_TRUE(log.lines().empty()) << log.all();
}

TEST_F(Triggers, AMovingPlatformCarriesTheVehicleUntilItsExit) {
  engine::SceneObject& platform = engine::SceneObject::create("Platform");
  platform.transform().setPosition({0.f, -50.f, 0.f});
  enter("MovingObj", "PlatformTrigger", &platform);
  EXPECT_EQ(vehicle().parent(), &platform);
  EXPECT_EQ(props.calls, Strings{"move1:Platform"});
  const glm::vec3 before = vehicle().transform().position();
  // The platform sits at y = -50. If boarding kept the local position instead of the world
  // position, the vehicle would drop to about that depth.
  EXPECT_NEAR(before.y, 0.4f, 0.2f) << "re-parented where it was";
  enter("MoveExit", "Exit");
  EXPECT_EQ(vehicle().parent(), nullptr);
}

TEST_F(Triggers, LongviewTwoSlowsTimeForThreeSecondsOfGameTime) {
  enter("Longview2");
  EXPECT_EQ(engine::time().timeScale(), game::CheckTrigger::kLongViewTimeScale);
  // Steps one frame at a time until the scale is back at 1, so the end of the slow motion is found
  // to within a step.
  const double start = engine::time().sinceStart();
  while (engine::time().timeScale() < 1.f) run(kStep);
  EXPECT_NEAR(engine::time().sinceStart() - start, 3.0, 0.02) << "three seconds of game time";
  EXPECT_GT(engine::time().realSinceStart(), 9.5) << "ten of real time";
}

TEST_F(Triggers, NormalViewCutsTheSlowMotionShortAtOnce) {
  enter("Longview2");
  run(1.0);
  // Makes sure that slow motion is still on, otherwise the check after NormalView would prove
  // nothing.
  ASSERT_LT(engine::time().timeScale(), 1.f);
  enter("NormalView");
  EXPECT_EQ(engine::time().timeScale(), 1.f);
}

TEST_F(Triggers, AVolumeMatchingRulesOutsideTheChainRunsEachOfThem) {
  // Named as a wall trigger and tagged as a star: the wall is released and the star taken.
  engine::SceneObject& both = enter("Star", "Walltrigger3");
  // The name decides the wall rule and the tag decides the star rule. Neither match may stop the
  // other.
  EXPECT_EQ(props.calls, Strings{"Enableallbricks:Walltrigger3"});
  EXPECT_EQ(level().CollectedStars, 1);
  EXPECT_FALSE(both.shownSelf());
  // Named as a wall trigger and tagged as a crash: released, then the vehicle stops.
  props.calls.clear();
  enter("Crash", "Walltrigger4");
  EXPECT_EQ(props.calls, Strings{"Enableallbricks:Walltrigger4"});
  EXPECT_TRUE(vehicle().get<engine::RigidBody>()->isKinematic());
}

TEST_F(Triggers, TheThirdStarLightsSlotTwoFiresStarThreeAndEveryStarCountsBeyondTheSlots) {
  engine::Animator& stars = *level().Staranimator;
  for (int n = 1; n <= 3; ++n) {
    engine::SceneObject& star = enter("Star", "Star" + std::to_string(n));
    EXPECT_FALSE(star.shownSelf()) << "a star is taken once";
    EXPECT_EQ(level().CollectedStars, n);
    // The slots count from zero, so star n lights Stars[n - 1] while its animator trigger keeps
    // the number n: the third star uses slot 2 and "Star3".
    EXPECT_TRUE(level().Stars[std::size_t(n - 1)]->shownSelf());
    EXPECT_TRUE(stars.isTriggerSet("Star" + std::to_string(n)));
    EXPECT_EQ(level().Starparticle->transform().position(), star.transform().position());
    EXPECT_TRUE(level().Starparticle->shownSelf());
    // Gives the pop time to play out before the next star, so that the animator is back in "Idle"
    // after the loop.
    run(0.5);
  }
  EXPECT_EQ(stars.currentState(), "Idle") << "the pop has played";
  // A course with more stars than the HUD has slots.
  enter("Star", "Star4");
  // The count goes on past the last slot, and the empty log below shows that the missing slot is
  // passed over without a complaint.
  EXPECT_EQ(level().CollectedStars, 4);
  EXPECT_TRUE(log.lines().empty()) << log.all();
  level().Showlevelcomplte();
  run(0.6);
  // The total is 1000 for the level plus 500 for each star, 3000 with four. Paying by lit slots
  // would give 2500.
  EXPECT_EQ(temp->getInt("Totalcash", 0), 1000 + 4 * 500) << "the fourth star pays too";
}

TEST_F(Triggers, ASavePointStoresItsPoseShowsItsMarkerForAWhileAndCanBePassedAgain) {
  engine::SceneObject& save = engine::SceneObject::create("Save");
  save.transform().setPosition({4.f, 1.f, 80.f});
  save.transform().setEulerAngles({0.f, 45.f, 0.f});
  enter("Savepoint", "SaveVolume", &save);
  EXPECT_NEAR(glm::length(trigger().Savepos - glm::vec3(4.f, 1.f, 80.f)), 0.f, 1e-4f);
  EXPECT_NEAR(trigger().Saverot.y, 45.f, 1e-3f);
  EXPECT_TRUE(level().savepointobj->shownSelf());
  EXPECT_TRUE(level().Savepointreached);
  // The marker is gone after 2.1 s without any other volume being entered.
  run(2.1);
  EXPECT_FALSE(level().savepointobj->shownSelf()) << "the marker goes by itself";
  // Entering the same volume a second time must store the pose again and not be ignored as already
  // used.
  enter("Savepoint", "SaveVolume", &save);
  EXPECT_NEAR(trigger().Savepos.z, 80.f, 1e-4f);
}

TEST_F(Triggers, TheTargetCounterFromMinusTwoFailsWithOneHitAndCompletesWithTwo) {
  // The counter starts at -2 and each hit adds one. One hit leaves -1 and the level fails; two
  // reach 0 and complete it; a third takes it to 1, which still completes.
  for (int hits : {1, 2, 3}) {
    TearDown();
    openLevel();
    letLevelIn();
    level().Targetcount = -2;
    engine::SceneObject& target = engine::SceneObject::create("Target");
    target.setTag("MakeKinematicfalse");
    target.transform().setPosition({0.f, -50.f, 0.f});
    target.add<engine::BoxCollider>();
    auto& body = target.add<engine::RigidBody>();
    // A starting drag other than 0 makes the change visible, since a hit must bring it down to 0.
    body.setDrag(3.f);
    for (int i = 0; i < hits; ++i) hit(target);  // the same target again counts again
    EXPECT_EQ(level().Targetcount, -2 + hits);
    EXPECT_EQ(body.drag(), 0.f);
    enter("Finishcam");
    // Long enough after the finish volume for the result page to have made its report, which is
    // then the last in the list.
    run(3.6);
    const std::string expected = hits >= 2 ? "page:LCPage" : "page:LFPage";
    EXPECT_EQ(reports().back(), expected) << hits << " hits";
  }
}

TEST_F(Triggers, AHitOnAnUntaggedSolidCountsNothing) {
  // This object has a collider but no target tag, so the counter must stay at its starting value
  // of 0.
  engine::SceneObject& wall = engine::SceneObject::create("Wall");
  wall.add<engine::BoxCollider>();
  hit(wall);
  EXPECT_EQ(level().Targetcount, 0);
}

TEST_F(Triggers, AParkedVehicleHearsNoVolumeWhileTheRiderIsOnFoot) {
  auto& rider = engine::SceneObject::create("Rider").add<StandingRider>();
  // The trigger code reaches the rider through this pointer. insideVehicle() is false at this
  // point, so the four volumes below must all be ignored.
  game::PlayercontrolUI::Obj->_currentplayercontroller = &rider;
  engine::SceneObject& star = enter("Star");
  enter("Longview2");
  enter("Crash");
  enter("MovingSphere");
  // The star must stay visible as well as uncounted, so that it can still be taken once the rider
  // is back.
  EXPECT_TRUE(star.shownSelf());
  EXPECT_EQ(level().CollectedStars, 0);
  EXPECT_EQ(engine::time().timeScale(), 1.f);
  EXPECT_FALSE(vehicle().get<engine::RigidBody>()->isKinematic());
  EXPECT_TRUE(props.calls.empty());
  // The same rider now reports being inside, and a new star counts straight away with nothing else
  // reset.
  rider.inside = true;  // riding it again
  enter("Star");
  EXPECT_EQ(level().CollectedStars, 1);
}

TEST_F(Triggers, AVolumeWhosePropIsMissingDoesNothing) {
  // Replaces the whole table, including the recorder's entries, with empty calls. The triggers
  // have to notice an empty entry and pass it by.
  game::PropCalls::installed() = {};  // no props in this course
  enter("MovingSphere");
  enter("woodenbox");
  enter("Walltrigger");
  enter("Ring");  // a volume with no parent ring
  engine::SceneObject& platform = engine::SceneObject::create("Platform");
  enter("MovingObj", "PlatformTrigger", &platform);
  // Boarding does not depend on the prop's call: the vehicle is attached to the volume's parent
  // even when nothing can move it.
  EXPECT_EQ(vehicle().parent(), &platform) << "boarded, though it does not move";
  EXPECT_TRUE(log.lines().empty()) << log.all();
}

}  // namespace
