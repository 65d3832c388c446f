/*
 * Paints a picture or plain colour, cut to the fill amount, as one rectangle or, for a radial
 * fill, as a series of triangles. Both work in fractions of the rectangle, which also give the
 * texture coordinates.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/ui/UiPainter.h"

namespace engine {

// NaN fails the comparison and so becomes 0.
void UiImage::setFillAmount(float amount) { fillAmount_ = amount > 0.f ? std::min(amount, 1.f) : 0.f; }

void UiImage::paint(UiPainter& painter, const RectFrame& frame) const {
  const UiQuad::Kind kind = picture ? UiQuad::Kind::Picture : UiQuad::Kind::Colour;
  const glm::vec4 c = paintedColor();
  if (fillMethod != FillMethod::Radial360) {
    const FillBox box = fillBox(fillMethod, fillOrigin, fillAmount_);
    if (!box.empty())
      painter.rect(frame.at(box.min), frame.at(box.max), c, kind, picture.get(), {box.min.x, 1.f - box.max.y},
                   {box.max.x, 1.f - box.min.y});
    return;
  }
  for (const FillTriangle& t : radialFill(fillOrigin, fillClockwise, fillAmount_)) {
    std::array<glm::vec2, 4> local{}, uv{};
    for (std::size_t i = 0; i < 4; ++i) {
      const glm::vec2 f = t[std::min<std::size_t>(i, 2)];  // the fourth corner repeats the third
      local[i] = frame.at(f);
      // Fractions run up while texture v runs down: a height of 0.25 reads v at 0.75.
      uv[i] = {f.x, 1.f - f.y};
    }
    painter.quad(local, uv, c, kind, picture.get());
  }
}

}  // namespace engine
