#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>

#include "engine/render/UiLayer.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Camera;

// A text standing in the 3D world (the rider's name over the vehicle): flat in its
// object's x-y plane, read from the side its forward axis points away from, letters
// `fontSize` x `characterSize` of the object's units tall, hung from the object's
// origin by its anchor. It is painted in the UI pass through the drawn camera, under
// every canvas and over the scene (what stands nearer does not hide it).
class TextMesh : public Component, public UiLayer {
 public:
  static constexpr int kUiOrder = -1000000;

  std::string text;
  float fontSize = 100.f;
  float characterSize = 0.01f;
  TextAlignment anchor = TextAlignment::MiddleCenter;
  glm::vec4 color{1.f};

  int uiOrder() const override { return kUiOrder; }
  void drawUi(UiCanvas& pass) override;
  // Paints it as seen through `camera` on a screen of that size.
  void paintThrough(const Camera& camera, glm::vec2 screenPixels, UiCanvas& pass) const;

 private:
  // The text laid out as last painted, kept until the text, its size or its anchor changes.
  struct LayoutKey {
    std::string text;
    float letterHeight = 0.f;
    TextAlignment anchor = TextAlignment::MiddleCenter;
  };
  mutable LayoutKey laidOutFor_;
  mutable std::optional<TextLayout> layout_;  // over laidOutFor_.text
};

}  // namespace engine
