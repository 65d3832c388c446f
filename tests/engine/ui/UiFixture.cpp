/*
 * Sets up an engine whose touches come from queued functions, and builds the canvases and parts
 * that UI tests press and draw. Each touch helper wraps its finger action in a function and hands
 * it to withInput, which queues it and runs one frame; Devices then applies it to the engine's
 * input in that frame's input phase. The part builders stack on each other: a button starts as an
 * image, and an image as a box.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/scene/SceneObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/script/ServiceCommands.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RayBlocker.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiImage.h"

namespace ui_tests {

UiFixture::UiFixture() {
  devices_ = &engine.addModule<Devices>(engine.input());
  runner = &engine.addModule<engine::ScriptRunner>(engine);
  ui = &engine::UiEvents::install(engine);
  engine::addTypeCommand(*runner, *ui);
}

void UiFixture::setScreen(int width, int height) { engine.device().setScreenSize(width, height); }

engine::SceneObject& UiFixture::canvas(const std::string& name, int sortOrder, float match) {
  auto& o = engine::SceneObject::create(name);
  o.add<engine::Canvas>().sortOrder = sortOrder;
  o.add<engine::CanvasScaler>().matchWidthOrHeight = match;
  o.add<engine::RayBlocker>();
  return o;
}

engine::SceneObject& UiFixture::box(const std::string& name, engine::SceneObject& parent, const Placement& placement) {
  auto& o = engine::SceneObject::create(name, &parent);
  engine::RectLayout::on(o).place(placement);
  return o;
}

engine::UiImage& UiFixture::image(const std::string& name, engine::SceneObject& parent, const Placement& placement,
                                  glm::vec4 color) {
  auto& img = box(name, parent, placement).add<engine::UiImage>();
  img.color = color;
  return img;
}

engine::Button& UiFixture::button(const std::string& name, engine::SceneObject& parent, const Placement& placement) {
  engine::UiImage& img = image(name, parent, placement);
  return img.object().add<engine::Button>();
}

void UiFixture::Devices::onInput() {
  // An act must not call withInput itself: adding to next during this loop could move its elements
  // and break the iteration.
  for (auto& act : next) act(input_);
  // Acts last one frame; left in the list, a touch would be repeated in the following one.
  next.clear();
}

void UiFixture::withInput(std::function<void(engine::Input&)> act) {
  devices_->next.push_back(std::move(act));
  engine.frame(kFrame);
}

void UiFixture::tap(glm::vec2 p) {
  withInput([p](engine::Input& in) {
    in.touchBegin(1, p);
    in.touchEnd(1, p);
  });
}
void UiFixture::down(int finger, glm::vec2 p) {
  withInput([=](engine::Input& in) { in.touchBegin(finger, p); });
}
void UiFixture::move(int finger, glm::vec2 p) {
  withInput([=](engine::Input& in) { in.touchMove(finger, p); });
}
void UiFixture::up(int finger, glm::vec2 p) {
  withInput([=](engine::Input& in) { in.touchEnd(finger, p); });
}

}  // namespace ui_tests
