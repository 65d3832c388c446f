#pragma once

namespace engine {

class UiCanvas;

// Something that paints user interface in the UI pass, after the 3D scene. The UI
// toolkit's canvases are components that are also UiLayers: the renderer paints every
// active one, lowest `uiOrder` first. Layers that are not components (the frame-time
// overlay) are added to the render module directly.
class UiLayer {
 public:
  virtual ~UiLayer() = default;
  virtual int uiOrder() const { return 0; }
  virtual void drawUi(UiCanvas& canvas) = 0;
};

}  // namespace engine
