// Writes pictures of the sample course to a folder, drawn offscreen:
//   render_sample_shots docs/
// render-course.png (the chase view down the road) and render-ramp.png (a lower view of the brick
// wall, a ramp and a ring, with the lamps and the dust), both of the sample course file.
#include <cstdio>
#include <string>

#include "bench/engine/render/SampleCourse.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_sample_shots FOLDER\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  engine::Engine e;
  engine::Window::Options options;
  options.mode = engine::RenderMode::Offscreen;
  options.width = 640;
  options.height = 360;
  auto module = engine::RenderModule::install(e, options);
  if (!module) {
    std::fprintf(stderr, "render_sample_shots: %s\n", module.error().c_str());
    return 1;
  }
  e.scenes().define({"Course", 0, [] { bench_render::buildSampleCourse(); }, {}});
  e.start(0);
  for (int i = 0; i < 90; ++i) e.frame(1.f / 60.f);
  (*module)->requestScreenshot(folder + "render-course.png");
  e.frame(1.f / 60.f);

  engine::Transform& cam = e.runtime().find("Camera")->transform();
  cam.setPosition({1.5f, 2.2f, 6.f});
  cam.lookAt({3.5f, 1.8f, 40.f});
  (*module)->requestScreenshot(folder + "render-ramp.png");
  e.frame(1.f / 60.f);
  std::printf("wrote %srender-course.png and %srender-ramp.png\n", folder.c_str(), folder.c_str());
  return 0;
}
