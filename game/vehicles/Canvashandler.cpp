/*
 * Applies one on/off state to three canvas parts, each optional: a null one is skipped and the
 * rest still switch.
 */
#include "game/vehicles/Canvashandler.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RayBlocker.h"

namespace game {

void Canvashandler::Setstatus(bool status) {
  if (Thiscanvas) Thiscanvas->setEnabled(status);
  if (Thiscanvasscaler) Thiscanvasscaler->setEnabled(status);
  if (Thisgraphicraycaster) Thisgraphicraycaster->setEnabled(status);
}

}  // namespace game
