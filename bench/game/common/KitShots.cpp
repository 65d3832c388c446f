// Writes pictures of the UI kit's sample pages to a folder, drawn offscreen:
//   ui_kit_shots docs/
// kit-menu.png (1280 x 720, the garage button held), kit-menu-1080.png (1920 x 1080),
// kit-menu-wide.png (2400 x 1080, a phone's wider screen) and kit-popup.png (the daily-gift
// popup over the menu, 1280 x 720).
#include <cstdio>
#include <string>

#include "bench/game/common/SampleMenu.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvents.h"
#include "game/common/UiKit.h"

namespace {

bool shoot(const std::string& path, int width, int height, bool withPopup) {
  engine::Engine e;
  engine::Window::Options options;
  options.mode = engine::RenderMode::Offscreen;
  options.width = width;
  options.height = height;
  auto module = engine::RenderModule::install(e, options);
  if (!module) {
    std::fprintf(stderr, "ui_kit_shots: %s\n", module.error().c_str());
    return false;
  }
  engine::UiEvents& ui = engine::UiEvents::install(e);
  e.scenes().define({"Menu", 0, [] {
                       bench_kit::buildSamplePark();
                       engine::SceneObject& screen = game::ui::screen("Screen");
                       bench_kit::SampleMenu::build(screen);
                       bench_kit::SampleGiftPopup::build(screen);
                     },
                     {}});
  e.start(0);
  e.frame(1.f / 60.f);  // the screen's size is known from here on
  if (withPopup) bench_kit::SampleMenu::Obj->ShowGift();
  else ui.putFingerDown(bench_kit::SampleMenu::Obj->GarageBtn->fingerPoint());
  e.frame(1.f / 60.f);
  e.frame(1.f / 60.f);
  (*module)->requestScreenshot(path);
  e.frame(1.f / 60.f);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ui_kit_shots FOLDER\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  if (!shoot(folder + "kit-menu.png", 1280, 720, false) || !shoot(folder + "kit-menu-1080.png", 1920, 1080, false) ||
      !shoot(folder + "kit-menu-wide.png", 2400, 1080, false) || !shoot(folder + "kit-popup.png", 1280, 720, true))
    return 1;
  std::printf("wrote kit-menu.png, kit-menu-1080.png, kit-menu-wide.png and kit-popup.png in %s\n", folder.c_str());
  return 0;
}
