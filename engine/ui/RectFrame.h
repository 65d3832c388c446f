#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine {

// Where a rectangle of the user interface is: its size and pivot in UI units, and the
// matrix from its own frame (origin at the pivot, x right, y up) to its root canvas's
// frame (origin at the canvas's pivot, the middle of the screen for a screen canvas).
struct RectFrame {
  glm::vec2 size{0.f};
  glm::vec2 pivot{0.5f};
  glm::mat4 toCanvas{1.f};

  // The rectangle's corners in its own frame.
  glm::vec2 min() const { return -pivot * size; }
  glm::vec2 max() const { return (1.f - pivot) * size; }
  // The point at a fraction of the rectangle ((0, 0) bottom-left, (1, 1) top-right).
  glm::vec2 at(glm::vec2 fraction) const { return min() + fraction * size; }
  bool contains(glm::vec2 local) const {
    const glm::vec2 lo = min(), hi = max();
    return local.x >= lo.x && local.y >= lo.y && local.x <= hi.x && local.y <= hi.y;
  }
};

}  // namespace engine
