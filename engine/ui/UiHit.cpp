/*
 * Finds what lies under a pixel by searching canvases from the top down, then climbs from the
 * graphic found to the component that handles the pointer. A graphic with no such component still
 * ends the search, so it shields whatever lies beneath it.
 */
#include "engine/ui/UiHit.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

Component* UiHit::targetFor(Graphic& graphic) {
  for (SceneObject* o = &graphic.object(); o; o = o->parent())
    for (const auto& c : o->components())
      if (c->isActive() && dynamic_cast<PointerTarget*>(c.get())) return c.get();
  return nullptr;
}

UiHit UiHit::at(const SceneRuntime& runtime, glm::vec2 pixel) {
  // Topmost first: the reverse of painting order (by sort order, then as made).
  std::vector<Canvas*> canvases = runtime.findComponents<Canvas>();
  // The stable sort keeps canvases of equal order as they were found; walked backwards, the last
  // of them is tried first.
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  UiHit hit;
  for (auto it = canvases.rbegin(); it != canvases.rend() && !hit.graphic; ++it) {
    Canvas* canvas = *it;
    if (!canvas->blocksRays()) continue;
    const UiView view = canvas->view();
    canvas->forEachGraphic([&](Graphic& g, const RectFrame& frame, const UiClip& clip) {
      glm::vec2 local;
      if (g.raycastTarget && clip.contains(pixel) && view.pixelToLocal(pixel, frame.toCanvas, local) &&
          frame.contains(local)) {
        hit.graphic = &g;  // later ones are painted over earlier ones
        hit.canvas = canvas;
      }
    });
  }
  // When no target is found, both target and handler stay null while graphic and canvas remain
  // set.
  if (hit.graphic && (hit.target = targetFor(*hit.graphic))) hit.handler = dynamic_cast<PointerTarget*>(hit.target);
  return hit;
}

}  // namespace engine
