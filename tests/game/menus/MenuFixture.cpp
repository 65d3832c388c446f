/*
 * Sets up the engine state the menu tests run on. The constructor resets the shared statics before
 * it adds the silent sound system, the physics world and the tweens, and the destructor resets
 * them again, so values set by one test do not reach the next. openMenu does the launch and
 * defines the scenes and vehicle templates, then ends in reloadMenu, which tests also call alone
 * to come back to a menu with statics and store kept.
 */
#include "tests/game/menus/MenuFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/menus/Settingspage.h"
#include "game/rewards/MenuBonusOffers.h"
#include "game/scenes/BikeTemplate.h"
#include "game/scenes/CarTemplate.h"
#include "game/scenes/MenuScene.h"
#include "game/vehicles/Instantiateplayervehilce.h"
#include "packages/tween/TweenSystem.h"

namespace menus_testing {
namespace {

void resetStatics() {
  game::Menupage::Isfromlevelcomplete = false;
  game::Menupage::Isfromelevelfail = false;
  game::Levelselection::Currentlevel = 0;
  game::Levelselection::Levelreward = 0;
  game::Upgradepage::playingCarNum = 0;
  game::Settingspage::Ismute = false;
  game::Instantiateplayervehilce::Selectedvehiclename = "Car1";
  game::MenuBonusOffers::OfferedThisLaunch = false;
}

}  // namespace

MenuFixture::MenuFixture() {
  resetStatics();
  engine.addModule<engine::AudioSystem>(engine::AudioOutput::Silent);
  engine.addModule<engine::PhysicsWorld>();
  engine.addModule<tween::TweenSystem>(engine.time());
}

MenuFixture::~MenuFixture() { resetStatics(); }

game::Menupage& MenuFixture::openMenu() {
  launch();
  start();
  engine.scenes().define({"Menu", 1, game::buildMenuScene, {}});
  // This scene holds a single object, enough for a load of it by name to find a definition.
  engine.scenes().define({"FinalScene", 2, [] { engine::SceneObject::create("LevelRoot"); }, {}});
  game::BikeTemplate::defineAll(engine.templates());
  game::CarTemplate::defineAll(engine.templates());
  return reloadMenu();
}

game::Menupage& MenuFixture::reloadMenu() {
  engine.scenes().load("Menu");
  engine.scenes().update();
  runFrames(1);  // the pages' first runs
  return *game::Menupage::Obj;
}

std::vector<std::string> MenuFixture::reports() const {
  std::vector<std::string> out;
  for (const auto& e : events) {
    // Both kinds are gathered in one pass over the events, so a page report and an action report
    // keep their order relative to each other.
    if (e.ev == engine::ev::ReportPage) out.push_back("page " + e.text("page") + " " + std::to_string(e.integer("level")));
    if (e.ev == engine::ev::ReportAction)
      out.push_back("action " + e.text("action") + " " + std::to_string(e.integer("level")));
  }
  return out;
}

}  // namespace menus_testing
