/*
 * Turns the environment's fog distances into the slope and offset of a linear ramp.
 */
#include "engine/render/gl/FrameView.h"

#include <algorithm>

#include "engine/render/Environment.h"

namespace engine::gl {

glm::vec2 FrameView::fogRamp() const {
  if (!environment || !environment->fog) return {0.f, 0.f};
  // The floor keeps the division finite when both distances are equal.
  const float span = std::max(environment->fogEnd - environment->fogStart, 1e-3f);
  // Start 50 and end 150 give (0.01, -0.5).
  return {1.f / span, -environment->fogStart / span};
}

}  // namespace engine::gl
