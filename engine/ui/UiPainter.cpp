/*
 * Turns shapes in a frame's local units into quads for the UI pass: local to canvas, to screen
 * pixels, to the pass's reference size. Call setFrame before painting, as later quads take their
 * transform and clip from it.
 */
#include "engine/ui/UiPainter.h"

#include <glm/vec3.hpp>

namespace engine {

UiPainter::UiPainter(UiCanvas& pass, const UiView& view)
    : pass_(pass), view_(view), toReference_(UiCanvas::kReferenceSize / view.screenPixels()) {}

void UiPainter::setFrame(const RectFrame& frame, const UiClip& clip) {
  frame_ = frame;
  // The clip is scaled like the corners, then limited to the kNoClip range.
  base_.clipMin = glm::max(clip.min * toReference_, glm::vec2(-UiQuad::kNoClip));
  base_.clipMax = glm::min(clip.max * toReference_, glm::vec2(UiQuad::kNoClip));
}

void UiPainter::quad(const std::array<glm::vec2, 4>& local, const std::array<glm::vec2, 4>& uv, glm::vec4 color,
                     UiQuad::Kind kind, const Texture* texture) {
  if (color.a <= 0.f) return;  // nothing to see
  UiQuad q = base_;
  q.kind = kind;
  q.texture = texture;
  q.color = color;
  q.hasCorners = true;
  q.cornerUvs = uv;
  for (std::size_t i = 0; i < 4; ++i) {
    glm::vec2 pixel;
    // One corner that cannot be projected drops the whole quad, before anything is drawn or
    // counted.
    if (!view_.toPixels(glm::vec3(frame_.toCanvas * glm::vec4(local[i], 0.f, 1.f)), pixel)) return;
    q.corners[i] = pixel * toReference_;
  }
  pass_.drawQuad(q);
  ++quads_;
}

// Corners go clockwise from the top left, and the texture coordinates must follow the same order.
void UiPainter::rect(glm::vec2 min, glm::vec2 max, glm::vec4 color, UiQuad::Kind kind, const Texture* texture,
                     glm::vec2 uvMin, glm::vec2 uvMax) {
  // Local y runs up, texture y down: the rectangle's top edge shows the texture's uvMin.y.
  quad({glm::vec2(min.x, max.y), max, glm::vec2(max.x, min.y), min},
       {uvMin, glm::vec2(uvMax.x, uvMin.y), uvMax, glm::vec2(uvMin.x, uvMax.y)}, color, kind, texture);
}

}  // namespace engine
