#pragma once

#include <glm/vec4.hpp>

namespace engine {

// Something whose colour animations may change: the UI's images and labels. The tween
// package fades through it. Colours are red, green, blue and alpha, each 0 to 1.
class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual glm::vec4 tweenColor() const = 0;
  virtual void setTweenColor(const glm::vec4& rgba) = 0;
};

}  // namespace engine
