#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine {

// The part of the screen a graphic may paint and be pressed in, in pixels from the
// top-left corner: everything, unless a rect mask above it narrows it.
struct UiClip {
  static constexpr float kEverything = 1e9f;
  glm::vec2 min{-kEverything};
  glm::vec2 max{kEverything};

  bool contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
  UiClip within(const UiClip& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

}  // namespace engine
