// Writes pictures of a sample menu page to a folder, drawn offscreen:
//   ui_sample_shots docs/
// ui-page.png (640 x 360, with the garage button held and the name field focused) and
// ui-page-wide.png (the same page on a wider screen: the canvas keeps its proportions).
#include <cstdio>
#include <string>

#include "bench/engine/ui/SamplePage.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInputField.h"
#include "engine/ui/UiEvents.h"

namespace {

bool shoot(const std::string& path, int width, int height) {
  engine::Engine e;
  engine::Window::Options options;
  options.mode = engine::RenderMode::Offscreen;
  options.width = width;
  options.height = height;
  auto module = engine::RenderModule::install(e, options);
  if (!module) {
    std::fprintf(stderr, "ui_sample_shots: %s\n", module.error().c_str());
    return false;
  }
  engine::UiEvents& ui = engine::UiEvents::install(e);
  bench_ui::SamplePage page;
  e.scenes().define({"Page", 0, [&page] { page = bench_ui::buildSamplePage(); }, {}});
  e.start(0);
  e.frame(1.f / 60.f);  // the screen's size is known from here on
  ui.putFingerDown(page.garage->fingerPoint());
  e.frame(1.f / 60.f);
  page.name->focus();  // after the press, which took the focus from whatever had it
  e.frame(1.f / 60.f);
  (*module)->requestScreenshot(path);
  e.frame(1.f / 60.f);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ui_sample_shots FOLDER\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  if (!shoot(folder + "ui-page.png", 640, 360) || !shoot(folder + "ui-page-wide.png", 800, 360)) return 1;
  std::printf("wrote %sui-page.png and %sui-page-wide.png\n", folder.c_str(), folder.c_str());
  return 0;
}
