/*
 * Builds small scenes for the render tests and hands back the picture of a single frame. SetUp
 * installs the key source and an offscreen renderer in the engine; the helpers then create scene
 * objects, and renderFrame runs one frame over them. Key taps wait in a queue until that frame's
 * input phase.
 */
#include "tests/engine/render/RenderFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace render_tests {

void RenderFixture::KeyTaps::onInput() {
  // Releases come before presses, so a key tapped again in the very next frame goes up and ends
  // the phase down.
  for (engine::Key k : release_) input_.setKey(k, false);
  release_.clear();
  for (auto [k, down] : next) {
    input_.setKey(k, true);
    release_.push_back(k);
  }
  next.clear();
}

void RenderFixture::tapKey(engine::Key key) { taps_->next.emplace_back(key, true); }

void RenderFixture::SetUp() {
  taps_ = &engine.addModule<KeyTaps>(engine.input());
  engine::Window::Options o;
  o.mode = engine::RenderMode::Offscreen;
  o.width = kWidth;
  o.height = kHeight;
  auto installed = engine::RenderModule::install(engine, o);
  // Skipping returns from here with `module` still null; the test body is then not run.
  if (!installed) GTEST_SKIP() << "no OpenGL context can be made on this machine: " << installed.error();
  module = installed.value();
}

engine::Image RenderFixture::renderFrame() {
  // The capture has to be asked for before the frame that fills it.
  module->captureNextFrame();
  engine.frame(kFrame);
  return module->takeCapture();
}

engine::SceneObject& RenderFixture::camera(glm::vec3 position, glm::vec3 target) {
  auto& o = engine::SceneObject::create("Camera");
  o.transform().setPosition(position);
  o.transform().lookAt(target);
  o.add<engine::Camera>();
  return o;
}

engine::SceneObject& RenderFixture::mesh(engine::Primitive shape, glm::vec3 position, glm::vec3 scale,
                                         engine::Material material) {
  auto& o = engine::SceneObject::create(std::string(engine::primitiveName(shape)));
  o.transform().setPosition(position);
  o.transform().setLocalScale(scale);
  o.add<engine::MeshRenderer>(shape, std::move(material));
  return o;
}

engine::SceneObject& RenderFixture::sun(glm::vec3 direction, float intensity) {
  auto& o = engine::SceneObject::create("Sun");
  // lookAt takes a point, so `direction` is a direction only as seen from the origin.
  o.transform().lookAt(direction);
  o.add<engine::Light>(engine::Light::Type::Directional, glm::vec3(1.f), intensity);
  return o;
}

float brightness(glm::u8vec4 p) { return (float(p.r) + float(p.g) + float(p.b)) / 3.f; }

}  // namespace render_tests
