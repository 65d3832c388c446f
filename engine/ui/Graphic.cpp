#include "engine/ui/Graphic.h"

#include "engine/ui/Button.h"

namespace engine {

glm::vec4 Graphic::paintedColor() const {
  if (const Button* b = tintedBy_.get(); b && b->isActive()) return color * b->currentTint();
  return color;
}

}  // namespace engine
