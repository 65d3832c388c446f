#pragma once

#include <glm/vec4.hpp>

namespace tween {

// A graphic whose colour a tween can fade: the UI's images and labels implement it.
// Colours are red, green, blue and alpha, each 0 to 1.
class TweenColorTarget {
 public:
  virtual ~TweenColorTarget() = default;
  virtual glm::vec4 tweenColor() const = 0;
  virtual void setTweenColor(const glm::vec4& rgba) = 0;
};

}  // namespace tween
