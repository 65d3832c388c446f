#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/core/ColorTarget.h"

namespace engine {

class Button;
class UiPainter;
struct RectFrame;

// Something a canvas paints in its object's rectangle: an image, a text label, a raw
// picture. Its colour (with alpha) tints what it paints; a button that drives it
// multiplies in its tint (pressed, not interactable). Fades go through the colour: the
// tween package's colour target.
//
// While it is a ray target, a press in its rectangle lands on it (and from it on the
// nearest pointer target at or above its object, such as a button).
class Graphic : public Component, public ColorTarget {
 public:
  glm::vec4 color{1.f};
  bool raycastTarget = true;

  float alpha() const { return color.a; }
  void setAlpha(float a) { color.a = a; }
  // The colour it paints with now: its own times its button's tint.
  glm::vec4 paintedColor() const;

  virtual void paint(UiPainter& painter, const RectFrame& frame) const = 0;

  glm::vec4 tweenColor() const override { return color; }
  void setTweenColor(const glm::vec4& rgba) override { color = rgba; }

 private:
  friend class Button;
  Ref<Button> tintedBy_;
};

}  // namespace engine
