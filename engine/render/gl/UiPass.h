#pragma once

#include <memory>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/RenderStats.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlStream.h"

namespace engine {
class UiLayer;
}

namespace engine::gl {

class GlTextureCache;

// The user-interface pass: the layers paint quads through the UiCanvas it is; quads are
// kept in order and drawn in runs that share a texture.
class UiPass : public UiCanvas {
 public:
  static Result<std::unique_ptr<UiPass>> create();

  // Paints the layers over what is drawn, lowest order first.
  void draw(std::vector<UiLayer*> layers, glm::ivec2 pixels, GlTextureCache& textures, RenderStats& stats);

  void drawQuad(const UiQuad& quad) override;
  glm::vec2 pixelSize() const override { return pixels_; }

 private:
  struct Vertex {
    float position[2];
    float uv[2];
    float color[4];
    float kind;
    float clip[4];  // min x, min y, max x, max y
  };
  struct Run {
    const Texture* texture;
    std::size_t first, count;
  };
  explicit UiPass(GlProgram program);

  GlProgram program_;
  GLint referenceSize_, texture_;
  GlStream stream_;
  glm::vec2 pixels_{UiCanvas::kReferenceSize};
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
};

}  // namespace engine::gl
