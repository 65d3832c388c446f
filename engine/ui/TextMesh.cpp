/*
 * Paints a text in the world by laying it out in the object's own units and projecting it through
 * a camera. The layout is cached and rebuilt only when the text, letter height or anchor differs.
 */
#include "engine/ui/TextMesh.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiView.h"

namespace engine {

void TextMesh::drawUi(UiCanvas& pass) {
  if (const Camera* camera = Camera::drawn(object().runtime())) paintThrough(*camera, Canvas::screenPixels(), pass);
}

void TextMesh::paintThrough(const Camera& camera, glm::vec2 screenPixels, UiCanvas& pass) const {
  const FontAtlas* font = UiFont::standard();
  if (!font || text.empty()) return;
  const float letterHeight = fontSize * characterSize;
  if (!layout_ || laidOutFor_.text != text || laidOutFor_.letterHeight != letterHeight || laidOutFor_.anchor != anchor) {
    // The key is stored first because the layout views its copy of the text, which stays put when
    // the public text is edited.
    laidOutFor_ = {text, letterHeight, anchor};
    layout_.emplace(*font, laidOutFor_.text, letterHeight, 0.f);
    // A box of no size makes the anchor name the point of the text that sits on the origin.
    layout_->place(anchor, glm::vec2(0.f), glm::vec2(0.f));
  }
  UiPainter painter(pass, UiView::throughCamera(camera, transform().worldMatrix(), screenPixels));
  painter.setFrame(RectFrame{}, UiClip{});
  layout_->paint(painter, color);
}

}  // namespace engine
