#pragma once

#include <memory>

#include "engine/core/Result.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/GlProgram.h"

namespace engine::gl {

// Paints the sky's gradient wherever no mesh was drawn (it runs after the opaque meshes
// at the far plane, so covered pixels cost nothing): from the horizon up to the top
// colour, and down to the ground colour below the horizon.
class SkyPass {
 public:
  static Result<std::unique_ptr<SkyPass>> create();
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;
  ~SkyPass();

  void draw(const FrameView& view, RenderStats& stats);

 private:
  explicit SkyPass(GlProgram program);
  GlProgram program_;
  GLint inverseViewProj_, cameraPosition_, top_, horizon_, ground_;
  GLuint emptyVao_ = 0;
};

}  // namespace engine::gl
