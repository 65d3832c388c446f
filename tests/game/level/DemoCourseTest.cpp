// The demonstration course: it reads cleanly and uses every trigger and prop of the course
// vocabulary once.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "game/level/CourseFile.h"
#include "game/level/CourseProps.h"
#include "game/level/CourseTags.h"
#include "game/level/LevelCourse.h"
#include "game/scenes/CourseBuilder.h"
#include "game/scenes/LevelProps.h"
#include "game/scenes/PropTemplates.h"
#include "packages/tween/TweenSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using game::PieceKind;

// The props a course names in a piece's "props" (the others come with their piece's kind).
const char* const kNamedProps[] = {
    "MoveObject",           "RotateScript", "Rotateobject", "RotateObject", "RotateObjectDirections", "ObjectRotateTo",
    "MaterialOffsetChange", "Disableit",    "Parachute",    "CreateWall",   "savePointCube"};

class DemoCourse : public testing_support::EngineFixture {};

TEST_F(DemoCourse, ItReadsWithoutAReportAndHoldsItsStarsATargetAndTheFinish) {
  testing_support::LogCapture log;
  auto read = game::CourseFile::load(game::LevelCourse::pathOfName(game::LevelCourse::kDemonstration));
  ASSERT_TRUE(read) << read.error();
  EXPECT_TRUE(log.lines().empty()) << log.all();
  const game::CourseFile& c = read.value();
  int stars = 0, finishes = 0, targets = 0;
  for (const auto& p : c.pieces) {
    stars += p.kind == PieceKind::star;
    finishes += p.kind == PieceKind::finish;
    targets += p.tag == game::tags::kMakeKinematicfalse;
  }
  EXPECT_EQ(stars, 3);
  EXPECT_EQ(c.stars, 3);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(c.targetCount, -targets) << "each target must be hit for the finish to count";
}

TEST_F(DemoCourse, ItUsesEveryTriggerAndEveryPropOnce) {
  auto read = game::CourseFile::load(game::LevelCourse::pathOfName(game::LevelCourse::kDemonstration));
  ASSERT_TRUE(read);
  // What the course builder makes of it, with every prop hook recording its piece.
  std::map<std::string, int> props;
  game::CourseProps hooks;
  for (const char* name : kNamedProps)
    hooks.onProp(name, [&props, name](game::BuiltPiece&, game::ContentFields& f) {
      ++props[name];
      f.reportUnknownFields();  // its settings are its own business: read none here
    });
  testing_support::LogCapture log;
  engine::SceneObject& course = game::CourseBuilder(hooks).build(read.value());
  for (const char* name : kNamedProps) EXPECT_EQ(props[name], 1) << name;
  // The kinds whose props come with them: a wall (Wallsetup), a ring (RotateAngle), a
  // platform (moveObject2), a ball (MovingSphere), a wooden box (PlayEffects), a save point
  // (savePointCube, named), a pendulum (RotatePendulumObject).
  std::map<PieceKind, int> kinds;
  for (const auto& p : read.value().pieces) ++kinds[p.kind];
  for (PieceKind k : {PieceKind::ring, PieceKind::platform, PieceKind::ball, PieceKind::savePoint, PieceKind::pendulum})
    EXPECT_EQ(kinds[k], 1) << game::enumName(k);
  EXPECT_GE(kinds[PieceKind::wall], 1);

  // Every volume tag the vehicle reacts to, once each, found in what was built.
  std::map<std::string, int> tags;
  std::vector<engine::SceneObject*> all{&course};
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::string& t = all[i]->tag();
    const std::string& n = all[i]->name();
    if (game::tags::isTriggerTag(t) || n.find(game::tags::kWalltrigger) != std::string::npos) ++tags[t];
    for (engine::SceneObject* child : all[i]->children()) all.push_back(child);
  }
  for (std::string_view t :
       {game::tags::kCamerachange, game::tags::kFinishcam, game::tags::kRampstart, game::tags::kLongview2,
        game::tags::kLongview, game::tags::kTopView, game::tags::kNormalView, game::tags::kMovingObj,
        game::tags::kMoveExit, game::tags::kMovingSphere, game::tags::kRing, game::tags::kRampend, game::tags::kCrash,
        game::tags::kStar, game::tags::kSavepoint, game::tags::kWoodenbox})
    EXPECT_GE(tags[std::string(t)], 1) << t;
  for (std::string_view t : {game::tags::kCamerachange, game::tags::kFinishcam, game::tags::kLongview2,
                             game::tags::kCrash, game::tags::kSavepoint, game::tags::kWoodenbox})
    EXPECT_EQ(tags[std::string(t)], 1) << t;
  EXPECT_GE(tags[std::string(game::tags::kWalltrigger)], 1);
}

TEST_F(DemoCourse, WithTheLevelsPropsItBuildsWithoutAReport) {
  engine.addModule<engine::PhysicsWorld>();
  engine.addModule<tween::TweenSystem>(engine.time());
  game::PropTemplates::defineAll(engine.templates());
  auto read = game::CourseFile::load(game::LevelCourse::pathOfName(game::LevelCourse::kDemonstration));
  ASSERT_TRUE(read);
  game::CourseProps props;
  game::LevelProps::install(props);
  testing_support::LogCapture log;
  game::CourseBuilder(props).build(read.value());
  runFrames(3);  // the props' first runs (the wall that builds itself)
  EXPECT_TRUE(log.lines().empty()) << log.all();
}

}  // namespace
