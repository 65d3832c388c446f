/*
 * Runs a level inside a test, from the course text to the reports it sends. The constructor
 * registers the modules, templates and a bare menu scene; openLevel then sets the chosen level and
 * vehicle, parses the course and loads it as a scene, and letLevelIn runs time forward until the
 * vehicle exists. Only after that can vehicle() be used, and enter and hit hand contacts straight
 * to the handlers without driving there. The choices live in statics that outlast a test, so the
 * destructor puts them back.
 */
#include "tests/game/level/LevelFixture.h"

#include "engine/core/EventNames.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "game/level/CourseFile.h"
#include "game/level/LevelComplete.h"
#include "game/level/LevelCourse.h"
#include "game/level/PlayercontrolUI.h"
#include "game/level/PropCalls.h"
#include "game/menus/Levelselection.h"
#include "game/menus/Menupage.h"
#include "game/menus/Upgradepage.h"
#include "game/scenes/BikeTemplate.h"
#include "game/scenes/CarTemplate.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/PropTemplates.h"
#include "game/vehicles/CheckVehilcestatusnow.h"
#include "game/vehicles/Instantiateplayervehilce.h"
#include "packages/tween/TweenSystem.h"

namespace level_testing {

// The one star entry repeats three times, at z = 500, 510 and 520, which agrees with "stars": 3.
// Stars and finish lie 500 units or more from the start at z = 0.
const char* const kFlatCourse = R"({
  "reward": 1000, "stars": 3,
  "spawn": {"position": [0, 0.4, 0]},
  "pieces": [
    {"kind": "ground", "position": [0, 0, 0], "size": [200, 1, 200]},
    {"kind": "road", "position": [0, 0.05, 0], "size": [10, 0.1, 200]},
    {"kind": "star", "position": [0, 1, 500], "repeat": [{"count": 3, "offset": [0, 0, 10]}]},
    {"kind": "finish", "position": [0, 0.1, 600]}
  ]
})";

// The two values are saved in the initialiser list, before anything in the body or a test can
// change them.
LevelFixture::LevelFixture()
    : vehicleBefore_(game::Instantiateplayervehilce::Selectedvehiclename),
      playingCarBefore_(game::Upgradepage::playingCarNum) {
  engine.addModule<engine::PhysicsWorld>();
  engine.addModule<tween::TweenSystem>(engine.time());
  game::BikeTemplate::defineAll(engine.templates());
  game::CarTemplate::defineAll(engine.templates());
  game::PropTemplates::defineAll(engine.templates());
  engine.scenes().define({"Menu", 1, [] { engine::SceneObject::create("MenuRoot"); }, {}});
}

// The vehicle choice and car number return to what they were before the test; the rest go back to
// a fixed empty state.
LevelFixture::~LevelFixture() {
  game::Levelselection::Currentlevel = 0;
  game::Levelselection::Levelreward = 0;
  game::Menupage::Isfromlevelcomplete = false;
  game::Menupage::Isfromelevelfail = false;
  game::LevelComplete::IsShownLvlCompelte = false;
  game::LevelCourse::chosen.clear();
  game::PropCalls::installed() = {};
  game::Instantiateplayervehilce::Selectedvehiclename = vehicleBefore_;
  game::Upgradepage::playingCarNum = playingCarBefore_;
}

// A failed ASSERT in here only leaves this function, and the calling test carries on unless it
// checks for the failure. The statics are set before the load because the scene builder is handed
// nothing but the course.
void LevelFixture::openLevel(const Open& how) {
  launch();
  start();
  game::Levelselection::Currentlevel = how.level;
  game::Levelselection::Levelreward = how.reward;
  game::Instantiateplayervehilce::Selectedvehiclename = how.vehicle;
  auto course = game::CourseFile::parse(how.course, "test.json");
  ASSERT_TRUE(course) << course.error();
  // The lambda holds its own copy of the course, since the scene can be built again after the
  // local variable is gone.
  engine.scenes().define({"FinalScene", 2, [c = course.value()] { game::buildLevelScene(c); }, {}});
  engine.scenes().load("FinalScene");
  engine.frame(kStep);  // the switch at the end of the frame
  engine.frame(kStep);  // the level scene's first frame
  ASSERT_TRUE(game::UIcontrols::Obj);
}

void LevelFixture::letLevelIn() {
  // The two extra steps carry the clock past the delay even if rounding leaves the last step just
  // short of it.
  run(game::UIcontrols::kEnableDelay + 2 * kStep);
  ASSERT_TRUE(game::PlayercontrolUI::_CheckVehilceref) << "the start point made the vehicle";
}

// Follows the pointer without a check, so letLevelIn must have succeeded first.
engine::SceneObject& LevelFixture::vehicle() const { return game::PlayercontrolUI::_CheckVehilceref->object(); }

// Every call makes a new volume and leaves it in the scene. Without a parent it is moved to y =
// -50, well below the course; with one it stays where the parent puts it.
engine::SceneObject& LevelFixture::enter(const std::string& tag, const std::string& name, engine::SceneObject* parent) {
  engine::SceneObject& volume = engine::SceneObject::create(name, parent);
  volume.setTag(tag);
  if (!parent) volume.transform().setPosition({0.f, -50.f, 0.f});
  auto& collider = volume.add<engine::BoxCollider>();
  collider.setTrigger(true);
  collider.setEnabled(false);  // out of the world: the vehicle meets it only here, once
  trigger().onTriggerEnter(collider);
  return volume;
}

// Only the collider is filled in; a handler that reads other parts of the collision sees their
// defaults.
void LevelFixture::hit(engine::SceneObject& other) {
  engine::Collision collision;
  collision.collider = other.get<engine::Collider>();
  trigger().onCollisionEnter(collision);
}

// Keeps the order in which the events were recorded. The prefixes stop a page and an action with
// the same text from being confused.
std::vector<std::string> LevelFixture::reports() const {
  std::vector<std::string> out;
  for (const auto& e : events) {
    if (e.ev == engine::ev::ReportPage) out.push_back("page:" + e.text("page"));
    // The launch action is the ad manager's own, 3 s after the first scene is in.
    if (e.ev == engine::ev::ReportAction && e.text("action") != "Launch_Ad")
      out.push_back("action:" + e.text("action"));
  }
  return out;
}

int LevelFixture::timesShown(const std::string& page) const {
  int n = 0;
  for (const auto& e : events) n += e.ev == engine::ev::PageShown && e.text("page") == page;
  return n;
}

// Gives the first match only. A caller comparing two times should rule out -1 first, or an event
// that did not happen would seem the earlier one.
double LevelFixture::timeOf(std::string_view ev, const std::string& field, const std::string& value) const {
  for (const auto& e : events)
    if (e.ev == ev && e.text(field) == value) return e.t;
  return -1.0;
}

}  // namespace level_testing
