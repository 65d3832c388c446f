// Writes pictures of the level scene to a folder, drawn offscreen on the demonstration
// course with the small car:
//   level_shots docs/
// level-hud.png (riding, a star taken and the car knocked about, so the repair button
// pulses), level-help.png (the first level's help), level-continue.png (the continue offer
// counting down), level-complete.png and level-fail.png, each at 1280 x 720, and the HUD,
// the offer and the complete page again at 1920 x 1080 (-1080.png).
#include <cstdio>
#include <functional>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiEvents.h"
#include "game/level/CheckTrigger.h"
#include "game/level/LevelCourse.h"
#include "game/level/PlayercontrolUI.h"
#include "game/level/UIcontrols.h"
#include "game/menus/Levelselection.h"
#include "game/scenes/GameScenes.h"
#include "game/vehicles/CarControlsInput.h"
#include "game/vehicles/CheckVehilcestatusnow.h"
#include "game/vehicles/Instantiateplayervehilce.h"
#include "packages/tween/TweenSystem.h"

namespace {

constexpr float kFrame = 1.f / 50.f;

struct Shot {
  std::string file;
  int level;
  float drive;  // seconds with the accelerator held before `pose`
  std::function<void(game::UIcontrols&)> pose;
  float settle;  // seconds after `pose` before the picture
};

bool shoot(const std::string& folder, const Shot& shot, int width, int height) {
  engine::Engine e;
  engine::Window::Options options;
  options.mode = engine::RenderMode::Offscreen;
  options.width = width;
  options.height = height;
  auto module = engine::RenderModule::install(e, options);
  if (!module) {
    std::fprintf(stderr, "level_shots: %s\n", module.error().c_str());
    return false;
  }
  e.addModule<engine::PhysicsWorld>();
  e.addModule<tween::TweenSystem>(e.time());
  engine::UiEvents::install(e);
  game::defineScenes(e.scenes(), e.templates());
  game::Levelselection::Currentlevel = shot.level;
  game::Levelselection::Levelreward = 1000;
  game::Instantiateplayervehilce::Selectedvehiclename = "Car1";
  game::LevelCourse::chosen = "demo";
  e.start(2);
  const auto frames = [&](float seconds) {
    for (float t = 0.f; t < seconds; t += kFrame) e.frame(kFrame);
  };
  frames(1.1f);
  game::UIcontrols& level = *game::UIcontrols::Obj;
  if (shot.drive > 0.f) {
    auto* car =
        game::PlayercontrolUI::_CheckVehilceref->object().runtime().findComponents<game::CarControlsInput>().front();
    car->CarAccel(1.f);
    frames(shot.drive);
    car->CarAccel(0.f);
  }
  if (shot.pose) shot.pose(level);
  frames(shot.settle);
  const std::string path = folder + shot.file + (height == 1080 ? "-1080.png" : ".png");
  (*module)->requestScreenshot(path);
  e.frame(kFrame);
  std::printf("wrote %s\n", path.c_str());
  return true;
}

// A car that has passed the save point and then crashed.
void crashed(game::UIcontrols& level) {
  game::CheckTrigger& trigger = *game::PlayercontrolUI::_CheckVehilceref->object().get<game::CheckTrigger>();
  trigger.SaveVehicleposition(trigger.transform());
  level.Savepointreached = true;
  level.ShowResumepage();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: level_shots FOLDER\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  const auto knocked = [](game::UIcontrols& level) {
    level.CollectedStars = 1;
    level.EnableStars(1);
    for (int i = 0; i < 3; ++i) level.SetHealthBar(0.9f);
  };
  const auto won = [](game::UIcontrols& level) {
    for (int n = 1; n <= 2; ++n) level.EnableStars(level.CollectedStars = n);
    level.Showlevelcomplte();
  };
  const auto lost = [](game::UIcontrols& level) {
    level.EnableStars(level.CollectedStars = 1);
    level.ShowLevelfail();
  };
  const Shot hud{"level-hud", 2, 3.5f, knocked, 0.6f};
  const Shot help{"level-help", 1, 0.f, {}, 0.4f};
  const Shot offer{"level-continue", 2, 2.f, crashed, 2.4f};
  const Shot complete{"level-complete", 2, 2.f, won, 1.8f};
  const Shot fail{"level-fail", 2, 2.f, lost, 1.8f};
  for (const Shot* s : {&hud, &help, &offer, &complete, &fail})
    if (!shoot(folder, *s, 1280, 720)) return 1;
  for (const Shot* s : {&hud, &offer, &complete})
    if (!shoot(folder, *s, 1920, 1080)) return 1;
  return 0;
}
