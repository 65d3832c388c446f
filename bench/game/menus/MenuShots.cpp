// Writes pictures of every page of the menu scene to a folder, drawn offscreen at
// 1280 x 720 and at 1920 x 1080 (names ending "-1080"):
//   menu_shots docs/
// menu-main, menu-name, menu-showroom, menu-showroom-locked, menu-offer, menu-levels,
// menu-levels-locked, menu-settings and menu-loading.
#include <cstdio>
#include <functional>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiEvents.h"
#include "game/common/PersistedKeys.h"
#include "game/menus/Levelselection.h"
#include "game/menus/Menupage.h"
#include "game/menus/Settingspage.h"
#include "game/menus/Upgradepage.h"
#include "game/menus/WatchVehicle.h"
#include "game/rewards/MenuBonusOffers.h"
#include "game/scenes/GameScenes.h"
#include "packages/tween/TweenSystem.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

struct Shot {
  const char* name;
  bool named;                    // the player has a name already (no name page)
  std::function<void()> act;     // what the player does first
  float wait;                    // seconds the page gets to settle
};

void run(engine::Engine& e, float seconds) {
  for (float t = 0.f; t < seconds; t += kFrame) e.frame(kFrame);
}

bool shoot(const std::string& folder, const Shot& shot, int width, int height, const char* suffix) {
  engine::Engine e;
  engine::Window::Options options;
  options.mode = engine::RenderMode::Offscreen;
  options.width = width;
  options.height = height;
  auto module = engine::RenderModule::install(e, options);
  if (!module) {
    std::fprintf(stderr, "menu_shots: %s\n", module.error().c_str());
    return false;
  }
  e.addModule<engine::PhysicsWorld>();
  e.addModule<tween::TweenSystem>(e.time());
  engine::UiEvents::install(e);
  game::defineScenes(e.scenes(), e.templates());
  game::writeStored(game::keys::Totalcash, 12500);
  game::writeStored(game::keys::Levelsunlocked, 4);
  game::writeStored(game::keys::Vehiclesunlocked, "1101" + std::string(31, '0'));
  if (shot.named) game::writeStored(game::keys::myName, "Rider");
  game::Upgradepage::playingCarNum = 0;  // a static: each picture starts as a fresh launch
  game::MenuBonusOffers::OfferedThisLaunch = true;  // the menu alone, without its bonus popups
  e.start(1);
  run(e, 2.5f);  // the main menu's parts have flown in
  if (shot.act) shot.act();
  run(e, shot.wait);
  const std::string path = folder + shot.name + suffix + ".png";
  (*module)->requestScreenshot(path);
  e.frame(kFrame);
  std::printf("wrote %s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: menu_shots FOLDER\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  using game::Levelselection;
  using game::Menupage;
  using game::Upgradepage;
  const Shot shots[] = {
      {"menu-main", true, nullptr, 0.f},
      {"menu-name", false, nullptr, 0.6f},
      {"menu-showroom", true, [] { Menupage::Obj->ShowUpgradepage(); }, 2.f},
      {"menu-showroom-locked", true,
       [] {
         Menupage::Obj->ShowUpgradepage();
         Upgradepage::Obj->callLater("browse", 1.f, [] {
           Upgradepage::Obj->Nextclicked();
           Upgradepage::Obj->Nextclicked();
         });
       },
       2.5f},
      {"menu-offer", true,
       [] {
         Menupage::Obj->ShowUpgradepage();
         Upgradepage::Obj->callLater("offer", 1.f, [] { game::WatchVehicle::mee->Open(); });
       },
       2.5f},
      {"menu-levels", true, [] { Menupage::Obj->ShowLevelSelection(); }, 2.5f},
      {"menu-levels-locked", true,
       [] {
         Menupage::Obj->ShowLevelSelection();
         Menupage::Obj->callLater("browse", 2.f, [] { Levelselection::Obj->Nextclicked(); });
       },
       2.5f},
      {"menu-settings", true, [] { Menupage::Obj->ShowSettingspage(); }, 1.5f},
      {"menu-loading", true, [] { Upgradepage::Obj->PlaYnow(); }, 0.f},
  };
  for (const Shot& shot : shots)
    if (!shoot(folder, shot, 1280, 720, "") || !shoot(folder, shot, 1920, 1080, "-1080")) return 1;
  return 0;
}
