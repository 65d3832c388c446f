#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::scaleFactor(glm::vec2 screenPixels) const {
  if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || screenPixels.x <= 0.f || screenPixels.y <= 0.f)
    return 1.f;
  // Blending the logarithms keeps the result a true mean of the two scales: a screen
  // twice as wide and half as tall comes out at 1 with match 0.5.
  const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  const float byWidth = std::log2(screenPixels.x / referenceResolution.x);
  const float byHeight = std::log2(screenPixels.y / referenceResolution.y);
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace engine
