/*
 * Lays out and walks the part of the object tree a canvas paints, handing each graphic its frame
 * and clip. The outermost canvas decides the camera, scale and starting frame for those nested in
 * it, so all of them share one mapping to the screen. Drawing is one use of the walk: it sets the
 * painter up for a graphic, then lets that graphic paint itself.
 */
#include "engine/ui/Canvas.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RayBlocker.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

// The pixels a mask's rectangle covers, as an upright rectangle (all of them when it is
// partly behind the camera).
UiClip maskClip(const RectFrame& frame, const UiView& view) {
  UiClip c;
  if (!view.pixelBounds(frame, c.min, c.max)) return UiClip{};
  return c;
}

void walk(SceneObject& o, const RectFrame& frame, UiClip clip, const UiView& view,
          const Canvas::GraphicVisitor& visit, bool start) {
  if (!o.shownInHierarchy() || o.isDestroyed()) return;
  if (!start && o.get<Canvas>()) return;  // it paints its own part
  for (const auto& c : o.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActive()) visit(*g, frame, clip);
  // The clip narrows only after this object's own graphics were visited, so a mask cuts its
  // children and not itself. As clip is a by-value copy, siblings of this object are unaffected.
  if (const RectMask* mask = o.get<RectMask>(); mask && mask->isActive()) clip = clip.within(maskClip(frame, view));
  for (Transform* child : o.transform().children())
    walk(child->object(), RectLayout::childFrame(frame, child->object()), clip, view, visit, false);
}

}  // namespace

glm::vec2 Canvas::screenPixels() {
  if (const Device* d = Device::current(); d && d->screenWidth() > 0 && d->screenHeight() > 0)
    return {float(d->screenWidth()), float(d->screenHeight())};
  return {1280.f, 720.f};
}

bool Canvas::isRoot() const {
  const SceneObject* p = object().parent();
  return !p || !p->getInParent<Canvas>();
}

Canvas& Canvas::root() {
  Canvas* top = this;
  // The search goes on past the first canvas found, because the last one met on the way up is the
  // outermost.
  for (SceneObject* p = object().parent(); p; p = p->parent())
    if (Canvas* c = p->get<Canvas>()) top = c;
  return *top;
}

const Canvas& Canvas::root() const { return const_cast<Canvas*>(this)->root(); }

float Canvas::scaleFactor() const {
  const CanvasScaler* s = root().object().get<CanvasScaler>();
  return s && s->enabled() ? s->scaleFactor(screenPixels()) : 1.f;
}

UiView Canvas::view() const {
  const Canvas& r = root();
  if (const Camera* cam = r.camera.get()) return UiView::throughCamera(*cam, r.transform().worldMatrix(), screenPixels());
  return UiView::screen(screenPixels(), r.scaleFactor());
}

RectFrame Canvas::rootFrame() const {
  const Canvas& r = root();
  RectFrame f;
  if (r.camera) {
    if (const RectLayout* layout = r.object().get<RectLayout>()) {
      f.size = layout->sizeDelta();
      f.pivot = layout->pivot();
    }
  } else {
    // Dividing by the factor that view() passes on keeps both in step: 2560 x 1440 pixels at
    // factor 2 give a frame of 1280 x 720 units.
    f.size = screenPixels() / r.scaleFactor();
  }
  return f;
}

bool Canvas::blocksRays() const {
  if (!isActive()) return false;
  const RayBlocker* b = object().get<RayBlocker>();
  return b && b->enabled();
}

void Canvas::forEachGraphic(const GraphicVisitor& visit) const {
  SceneObject& o = object();
  // A nested canvas starts from its place in the outer layout, but with a fresh clip.
  const RectFrame start = isRoot() ? rootFrame() : RectLayout::frameOf(o);
  walk(o, start, UiClip{}, view(), visit, true);
}

void Canvas::drawUi(UiCanvas& pass) {
  UiPainter painter(pass, view());
  forEachGraphic([&](Graphic& g, const RectFrame& frame, const UiClip& clip) {
    // Must precede paint, since graphics such as RawPicture give their corners in the rectangle's
    // own frame.
    painter.setFrame(frame, clip);
    g.paint(painter, frame);
  });
}

}  // namespace engine
