#pragma once

#include <memory>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlStream.h"

namespace engine::gl {

// Paints the sky's gradient wherever no mesh was drawn (it runs after the opaque meshes
// at the far plane, so covered pixels are not shaded): from the horizon up to the top
// colour, and down to the ground colour below the horizon. The colours are worked out
// on a grid over the screen (the gradient is smooth enough for that) so each pixel only
// blends; cells that show nothing but the ground colour are left to the screen's clear
// colour, which the renderer makes the ground colour whenever the sky is drawn.
class SkyPass {
 public:
  static Result<std::unique_ptr<SkyPass>> create();

  void draw(const FrameView& view, RenderStats& stats);

 private:
  struct Vertex {
    float position[2];  // on the screen, -1..1
    float color[3];
  };
  explicit SkyPass(GlProgram program);

  GlProgram program_;
  GlStream stream_;
  std::vector<Vertex> vertices_;
};

}  // namespace engine::gl
