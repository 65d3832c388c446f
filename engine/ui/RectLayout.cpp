/*
 * Finds where a UI rectangle lies by climbing the parents to a root canvas, or to the topmost
 * object, and composing frames on the way back down. A layout runs sync before it gives its frame,
 * so merely asking for a frame can move the transform. Setters that affect the position go through
 * resettle, which takes in outside moves of the transform first and writes the transform
 * afterwards. The screen conversions start from the same frame and pass it to a view.
 */
#include "engine/ui/RectLayout.h"

#include <glm/common.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiView.h"

namespace engine {

RectLayout& RectLayout::on(SceneObject& object) {
  if (RectLayout* r = object.get<RectLayout>()) return *r;
  return object.add<RectLayout>();
}

// The root canvas is tested first, so the climb ends there even when that object also has a
// layout.
RectFrame RectLayout::frameOf(SceneObject& object) {
  if (Canvas* c = object.get<Canvas>(); c && c->isRoot()) return c->rootFrame();
  if (RectLayout* r = object.get<RectLayout>()) return r->frame();
  RectFrame parent;
  if (SceneObject* p = object.parent()) parent = frameOf(*p);
  return childFrame(parent, object);
}

// Saves the climb of frameOf, but relies on the caller for the right parent frame and does not
// look for a root canvas on the child.
RectFrame RectLayout::childFrame(const RectFrame& parent, SceneObject& child) {
  if (RectLayout* r = child.get<RectLayout>()) return r->frameIn(parent);
  RectFrame f;
  f.toCanvas = parent.toCanvas * child.transform().localMatrix();
  return f;
}

RectFrame RectLayout::parentFrame() const {
  SceneObject* p = object().parent();
  return p ? frameOf(*p) : RectFrame{};
}

RectFrame RectLayout::frame() {
  if (Canvas* c = object().get<Canvas>(); c && c->isRoot()) return c->rootFrame();
  return frameIn(parentFrame());
}

glm::vec2 RectLayout::anchorReference(const RectFrame& parent) const {
  // Anchors 0.2 and 0.6 with a pivot of 0.5 give 0.4 of the parent.
  const glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parent.at(anchor);
}

void RectLayout::sync(const RectFrame& parent) {
  const glm::vec3 now = transform().localPosition();
  // A later move is measured from the old reference, so a parent resized meanwhile is not mistaken
  // for part of it. With anchored 10 and reference 50, 60 was written; a tween to 65 makes
  // anchored 15, and if the reference is now 80 the transform goes to 95.
  if (!synced_)
    anchored_ = glm::vec2(now) - anchorReference(parent);  // a position the builder gave the transform
  else if (now != written_)
    anchored_ = glm::vec2(now) - referenceWritten_;  // moved since (a tween, a page)
  synced_ = true;
  writeLocalPosition(parent);
}

void RectLayout::writeLocalPosition(const RectFrame& parent) {
  const glm::vec2 reference = anchorReference(parent);
  const glm::vec2 xy = anchored_ + reference;
  glm::vec3 p = transform().localPosition();
  if (p.x != xy.x || p.y != xy.y) {
    p.x = xy.x;
    p.y = xy.y;
    transform().setLocalPosition(p);
  }
  // Recorded even when nothing was written, since the next sync compares against it; z is kept as
  // found.
  written_ = p;
  referenceWritten_ = reference;
}

RectFrame RectLayout::frameIn(const RectFrame& parent) {
  // Must come before localMatrix is read below, as it may move the transform.
  sync(parent);
  RectFrame f;
  // Anchors 0 and 1 in a parent 400 wide with a size delta of -20 give 380.
  f.size = (anchorMax_ - anchorMin_) * parent.size + sizeDelta_;
  f.pivot = pivot_;
  f.toCanvas = parent.toCanvas * transform().localMatrix();
  return f;
}

RectLayout& RectLayout::place(const Placement& p) {
  const RectFrame parent = parentFrame();
  anchorMin_ = p.anchorMin;
  anchorMax_ = p.anchorMax;
  pivot_ = p.pivot;
  sizeDelta_ = p.size;
  anchored_ = p.position;
  // There is no sync here: the placement replaces whatever position the transform had.
  synced_ = true;
  writeLocalPosition(parent);
  return *this;
}

template <class Change>
void RectLayout::resettle(Change change) {
  // Whatever moved the transform since it was last written counts first.
  const RectFrame parent = parentFrame();
  // Has to use the old anchors and pivot, because the transform's present position was set against
  // them.
  sync(parent);
  change();
  writeLocalPosition(parent);
}

void RectLayout::setAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax) {
  resettle([&] {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
  });
}

void RectLayout::setPivot(glm::vec2 pivot) {
  resettle([&] { pivot_ = pivot; });
}

// The anchor reference does not depend on the size, so the transform needs no rewrite.
void RectLayout::setSizeDelta(glm::vec2 sizeDelta) { sizeDelta_ = sizeDelta; }

void RectLayout::setSize(glm::vec2 size) { sizeDelta_ = size - (anchorMax_ - anchorMin_) * parentFrame().size; }

glm::vec2 RectLayout::anchoredPosition() {
  sync(parentFrame());
  return anchored_;
}

void RectLayout::setAnchoredPosition(glm::vec2 position) {
  resettle([&] { anchored_ = position; });
}

UiView RectLayout::view() {
  if (Canvas* c = object().getInParent<Canvas>()) return c->root().view();
  return UiView::screen(Canvas::screenPixels(), 1.f);
}

bool RectLayout::screenPointToLocal(glm::vec2 screenPixel, const Camera* camera, glm::vec2& local) {
  const RectFrame f = frame();
  if (!camera) return view().pixelToLocal(screenPixel, f.toCanvas, local);
  // The canvas frame stands where the root canvas's object is (the world's origin
  // outside a canvas, where the frames are world frames).
  glm::mat4 canvasToWorld(1.f);
  if (Canvas* c = object().getInParent<Canvas>()) canvasToWorld = c->root().transform().worldMatrix();
  return UiView::throughCamera(*camera, canvasToWorld, Canvas::screenPixels()).pixelToLocal(screenPixel, f.toCanvas, local);
}

glm::vec2 RectLayout::localToScreen(glm::vec2 local) {
  const RectFrame f = frame();
  glm::vec2 pixel(0.f);
  view().toPixels(glm::vec3(f.toCanvas * glm::vec4(local, 0.f, 1.f)), pixel);
  return pixel;
}

RectLayout::ScreenRect RectLayout::screenRect() {
  ScreenRect r;
  if (!view().pixelBounds(frame(), r.min, r.max)) r.min = r.max = glm::vec2(0.f);  // not all in front of the camera
  return r;
}

}  // namespace engine
