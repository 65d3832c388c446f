#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/Image.h"
#include "engine/render/RenderStats.h"

namespace engine {

class SceneRuntime;
class UiLayer;

// Draws a scene with OpenGL into the current context: the drawn camera's view of the
// active meshes, lit by the sun and point lights, fogged, under the sky; then the
// particles; then the UI pass. With no active camera only the sky's horizon colour fills
// the screen (and the UI is still drawn).
class SceneRenderer {
 public:
  // Needs a current OpenGL 3.3 context; an error value says what could not be built. It
  // builds what the UI needs only, so a first frame of user interface comes at once;
  // the programs of the 3D scene are built by prepareScene, or by the first frame that
  // has a camera.
  static Result<std::unique_ptr<SceneRenderer>> create();
  // Builds the 3D scene's programs now, if not built yet; an error value says what could
  // not be built (the frames then draw the user interface only).
  Result<bool> prepareScene();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // `layers` are painted with the scene's active UI layer components.
  RenderStats draw(const SceneRuntime& runtime, glm::ivec2 viewport, int qualityLevel,
                   const std::vector<UiLayer*>& layers);
  // What was drawn, rows from the top (read before the frame is presented).
  Image readPixels(glm::ivec2 viewport) const;
  // Waits until the GPU has finished the frame (benchmarks time whole frames).
  void finish() const;

 private:
  struct Impl;
  explicit SceneRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
