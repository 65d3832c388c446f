#pragma once

namespace engine {

// What the last frame cost the renderer.
struct RenderStats {
  int drawCalls = 0;
  int meshesDrawn = 0;
  int meshesCulled = 0;  // outside the camera's view
  int particlesDrawn = 0;
  int uiQuads = 0;
  int uiBlendedQuads = 0;  // of those, the ones blended over what lies under them
  bool cameraFound = false;
};

}  // namespace engine
