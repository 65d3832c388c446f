#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/level/CheckTrigger.h"
#include "game/level/UIcontrols.h"
#include "tests/game/ads/AdFixture.h"

namespace level_testing {

// A small flat course: a road, three stars and the finish far down it (nothing the vehicle
// reaches by standing still), the spawn at the origin.
extern const char* const kFlatCourse;

// The level scene as the game builds it, on a course of the test's own, with the ad
// manager of the launch scene and its fake ad network beside it (AdFixture): a test opens
// a level with a vehicle, lets it come in, and drives the run controller and the vehicle's
// triggers as the course would. The shared statics the level reads and writes are put
// back when the test ends.
class LevelFixture : public ads_testing::AdFixture {
 protected:
  struct Open {
    int level = 1;
    std::string vehicle = "Car1";
    int reward = 1000;
    const char* course = kFlatCourse;
  };

  LevelFixture();
  ~LevelFixture() override;

  // The ad manager, then the level scene, then its first frame (the controller's wait of a
  // second begins).
  void openLevel(const Open& how);
  void openLevel() { openLevel(Open{}); }
  // Runs until the level is shown and the vehicle made (just past the controller's second).
  void letLevelIn();
  // Frames of one physics step each (0.02 s) until `seconds` of real time have passed.
  void run(double seconds) { runSeconds(seconds, kStep); }

  game::UIcontrols& level() const { return *game::UIcontrols::Obj; }
  engine::SceneObject& vehicle() const;
  game::CheckTrigger& trigger() const { return *vehicle().get<game::CheckTrigger>(); }

  // A trigger volume with this tag (and name) that the vehicle enters now, as a course
  // volume would make it; under `parent` when given, far below the course.
  engine::SceneObject& enter(const std::string& tag, const std::string& name = "Volume",
                             engine::SceneObject* parent = nullptr);
  // A hit on a solid object with this tag.
  void hit(engine::SceneObject& other);

  // "page:InGame", "action:Lvl_Win", ... for every report of the level to the ad manager
  // so far (the launch action left out).
  std::vector<std::string> reports() const;
  // How many `page.shown` events the page has had.
  int timesShown(const std::string& page) const;
  // Game seconds of the first event named `ev` with that field value; -1 when none.
  double timeOf(std::string_view ev, const std::string& field, const std::string& value) const;

  static constexpr float kStep = 0.02f;

 private:
  std::string vehicleBefore_;
  int playingCarBefore_ = 0;
};

}  // namespace level_testing
