#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class CanvasScaler;
class RayBlocker;
}  // namespace engine

namespace game {

// Switches a canvas's parts with its object: shown, the canvas, its scaler and its ray
// blocker are enabled; hidden, disabled.
class Canvashandler : public engine::Component {
 public:
  engine::Canvas* Thiscanvas = nullptr;
  engine::CanvasScaler* Thiscanvasscaler = nullptr;
  engine::RayBlocker* Thisgraphicraycaster = nullptr;

  void Setstatus(bool status);

  void onShown() override { Setstatus(true); }
  void onHidden() override { Setstatus(false); }
};

}  // namespace game
