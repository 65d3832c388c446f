#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace engine {

glm::vec4 Graphic::paintedColor() const {
  // A button tints the graphic it was given, or by default the one on its own object.
  const Button* b = tintedBy_.get();
  if (!b)
    if (const Button* own = object().get<Button>(); own && own->targetGraphic() == this) b = own;
  return b && b->isActive() ? color * b->currentTint() : color;
}

}  // namespace engine
