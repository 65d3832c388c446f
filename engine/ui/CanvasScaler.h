#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine {

// Sizes a screen canvas's units to the screen: the canvas keeps the reference
// resolution's proportions of size whatever the screen, scaling its units to fit the
// width (match 0), the height (match 1) or in between (the scales' geometric mean at
// 0.5). Without an enabled scaler on its object, a canvas unit is one pixel.
class CanvasScaler : public Component {
 public:
  glm::vec2 referenceResolution{1280.f, 720.f};
  float matchWidthOrHeight = 0.5f;

  // Pixels per canvas unit on a screen of that size.
  float scaleFactor(glm::vec2 screenPixels) const;
};

}  // namespace engine
