#pragma once

#include <functional>
#include <glm/vec2.hpp>

#include "engine/render/UiLayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectFrame.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiView.h"

namespace engine {

class Camera;
class Graphic;

// The root of a piece of user interface: the graphics in its object's subtree are
// painted in the UI pass, parents before children (so later ones are on top), while
// the canvas is enabled and shown. A screen canvas covers the screen: its size in UI
// units is the screen's size over the scale factor of the CanvasScaler on its object
// (one unit a pixel without one), and its frame's origin is the middle of the screen. A
// canvas given a camera stands in the 3D world instead, as a flat panel where its
// object is, sized by the rect layout on its object, seen through that camera (painted
// over the scene, not hidden behind what is nearer).
//
// Canvases paint lowest `sortOrder` first; among equals, the one made later is on top.
// Pointer presses go to the topmost graphic under the pointer among the canvases whose
// ray blocker is enabled (see UiEvents). A canvas inside another's subtree paints its
// own part (in its own order and with its own ray blocker) in the outer one's layout.
class Canvas : public Component, public UiLayer {
 public:
  int sortOrder = 0;
  Ref<Camera> camera;

  int uiOrder() const override { return sortOrder; }
  void drawUi(UiCanvas& pass) override;

  bool isRoot() const;
  // The outermost canvas above this one (itself when it is a root).
  Canvas& root();
  const Canvas& root() const;
  // How the root canvas meets the screen.
  UiView view() const;
  // Pixels per UI unit of a screen canvas.
  float scaleFactor() const;
  // The root's frame: the screen in UI units, or the world panel's rectangle.
  RectFrame rootFrame() const;
  // Whether presses may land on its graphics: enabled, shown and with an enabled
  // ray blocker on its object.
  bool blocksRays() const;

  // Visits the graphics this canvas paints, in painting order, with their frames and
  // clips. Hidden objects and disabled graphics are left out, and so are the parts
  // under a canvas of their own.
  using GraphicVisitor = std::function<void(Graphic&, const RectFrame&, const UiClip&)>;
  void forEachGraphic(const GraphicVisitor& visit) const;

  // The screen's size in pixels (the device's; 1280 x 720 without one).
  static glm::vec2 screenPixels();
};

}  // namespace engine
