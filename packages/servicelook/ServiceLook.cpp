/*
 * Builds the pieces of a service's screen: a root canvas first, then boxes, rounded shapes and
 * labels placed under it or under each other. Each helper creates a new scene object, sets it up
 * and returns a reference for further changes; nothing is remembered here, so the same name twice
 * makes two objects.
 */
#include "packages/servicelook/ServiceLook.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RayBlocker.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"

namespace servicelook {

engine::SceneObject& screenCanvas(std::string_view name, int sortOrder) {
  auto& root = engine::SceneObject::create(std::string(name));
  // The root must survive a scene load by itself, so whoever opens a screen also has to destroy
  // it.
  root.runtime().keepAcrossLoads(root);
  root.add<engine::Canvas>().sortOrder = sortOrder;
  // Sized by the screen's height, as the game's screens are: a wider screen gets room at the sides.
  root.add<engine::CanvasScaler>().matchWidthOrHeight = 1.f;
  root.add<engine::RayBlocker>();
  return root;
}

engine::UiImage& box(engine::SceneObject& parent, std::string_view name, const engine::RectLayout::Placement& place,
                     glm::vec4 color) {
  auto& object = engine::SceneObject::create(std::string(name), &parent);
  engine::RectLayout::on(object).place(place);
  auto& image = object.add<engine::UiImage>();
  image.color = color;
  return image;
}

engine::RoundedBox& shape(engine::SceneObject& parent, std::string_view name,
                          const engine::RectLayout::Placement& place, glm::vec4 color, float radius) {
  auto& object = engine::SceneObject::create(std::string(name), &parent);
  engine::RectLayout::on(object).place(place);
  auto& rounded = object.add<engine::RoundedBox>();
  rounded.color = color;
  // Zero gives square corners; half the height gives round ends.
  rounded.cornerRadius = radius;
  return rounded;
}

engine::TextLabel& text(engine::SceneObject& parent, std::string_view name, const engine::RectLayout::Placement& place,
                        std::string_view words, float size, glm::vec4 color, bool bold,
                        engine::TextAlignment alignment) {
  auto& object = engine::SceneObject::create(std::string(name), &parent);
  engine::RectLayout::on(object).place(place);
  auto& label = object.add<engine::TextLabel>();
  label.setText(words);
  label.fontSize = size;
  label.color = color;
  label.alignment = alignment;
  label.bold = bold;
  // A label lets presses through to what lies under it, so words on a button do not swallow the
  // button's press.
  label.raycastTarget = false;
  return label;
}

}  // namespace servicelook
