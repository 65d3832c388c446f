// Starting a level straight from the launch, and which course a level plays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/EventNames.h"
#include "engine/scene/SceneManager.h"
#include "game/level/CourseFile.h"
#include "game/level/LevelCourse.h"
#include "game/level/LevelStart.h"
#include "game/menus/LevelRewards.h"
#include "game/menus/Levelselection.h"
#include "game/menus/Upgradepage.h"
#include "game/vehicles/Instantiateplayervehilce.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using game::LevelStart;

TEST(LevelStartCheck, ALevelOutsideTheLevelsAnUnknownVehicleOrABadCourseIsRefusedSayingWhy) {
  struct Row {
    LevelStart start;
    const char* why;  // empty: it can be played
  } rows[] = {
      {{1, "", ""}, ""},           // the showroom's current vehicle
      {{15, "Car19", ""}, ""},     // a vehicle of the showroom, the last level
      {{3, "Bike2", "demo"}, ""},  // a course of its own
      {{0, "", ""}, "--level 0: there are levels 1 to 15"},
      {{16, "", ""}, "--level 16: there are levels 1 to 15"},
      {{-1, "", ""}, "--level -1: there are levels 1 to 15"},
      {{1, "Car99", ""}, "--vehicle Car99: not a vehicle of the showroom (Bike2, "},
      {{1, "car1", ""}, "--vehicle car1: not a vehicle of the showroom"},  // names match exactly
      {{1, "", "../vehicles"}, "--course: \"../vehicles\" is not a course name"},
      {{1, "", "nosuch"}, "--course nosuch: there is no "},
  };
  for (const Row& row : rows) {
    // An empty answer means the start can be played. A refusal is compared by its beginning only,
    // since some go on with details such as the list of vehicles, which change with the content.
    const std::string why = row.start.whyNot();
    if (*row.why == '\0')
      EXPECT_EQ(why, "") << row.start.level << " " << row.start.vehicle;
    else
      EXPECT_EQ(why.rfind(row.why, 0), 0u) << why;
  }
}

TEST(LevelCourseChoice, ALevelWithoutAFileOfItsOwnPlaysTheDemonstrationCourse) {
  // A content folder holding the demonstration course alone: every level lacks its file.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "stunt-demo-only";
  std::filesystem::create_directories(folder / "courses");
  // Copied before the content folder is switched by the variable: afterwards the source and the
  // target could be the same path.
  std::filesystem::copy_file(game::LevelCourse::pathOfName("demo"), folder / "courses" / "demo.json",
                             std::filesystem::copy_options::overwrite_existing);
  ::setenv("STUNT_CONTENT_DIR", folder.c_str(), 1);
  // Has to exist before the course is loaded, or the message about the missing file would not be
  // caught.
  testing_support::LogCapture log;
  EXPECT_EQ(game::LevelCourse::pathFor(7), game::LevelCourse::pathOfName("demo"));
  // Loaded while the variable still points to the small folder; the result is held here, so it can
  // be checked once the folder is gone.
  auto course = game::LevelCourse::load(7);
  ::unsetenv("STUNT_CONTENT_DIR");
  // The variable and the folder are cleared before the ASSERT below, which leaves the test at once
  // when it fails and would otherwise leave both behind for later tests.
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(course) << course.error();
  EXPECT_EQ(course.value().name, "Demonstration course");
  EXPECT_TRUE(log.contains("level 7 has no course file yet")) << log.all();
}

class LevelStartRun : public level_testing::LevelFixture {};

TEST_F(LevelStartRun, ItSetsWhatTheMenusWouldAndLoadsTheLevelSceneInPlaceOfTheMenu) {
  // The level scene holds a single object here, as this test is about which scene gets loaded and
  // not what is in it.
  engine.scenes().define({"FinalScene", 2, [] { engine::SceneObject::create("LevelRoot"); }, {}});
  launch();
  game::Upgradepage::playingCarNum = 0;
  // begin() comes before start(), so the choice of level is in place when the launch scene decides
  // where to go. The empty vehicle takes the showroom's car number 0, set just above.
  LevelStart{4, "", "demo"}.begin();
  EXPECT_EQ(game::Levelselection::Currentlevel, 4);
  // The rewards count from 0, so level 4 is paid the entry at index 3.
  EXPECT_EQ(game::Levelselection::Levelreward, game::LevelRewards::load()[3]) << "as the level selection pays it";
  EXPECT_EQ(game::Instantiateplayervehilce::Selectedvehiclename, "Bike2") << "the showroom's current vehicle";
  EXPECT_EQ(game::LevelCourse::chosen, "demo");
  start();
  run(4.0);
  EXPECT_EQ(engine.scenes().active().name, "FinalScene");
  EXPECT_EQ(eventsNamed(engine::ev::SceneLoad).size(), 2u) << "the launch, then the level: no menu";

  // A named vehicle takes the other way: the showroom's number is changed to match it, where the
  // empty name above left the choice to that number. Only the values set by begin() are checked,
  // with no further run.
  LevelStart{2, "Car19", ""}.begin();
  EXPECT_EQ(game::Instantiateplayervehilce::Selectedvehiclename, "Car19");
  EXPECT_GT(game::Upgradepage::playingCarNum, 0) << "the showroom opens on it afterwards";
}

}  // namespace
