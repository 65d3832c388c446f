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
// kept in order and drawn in runs. Under the software rasteriser every pixel pays for
// what its program does, so a run is what can be drawn the cheapest way: flat quads by a
// program that fetches no texture, opaque ones without blending, and the clip rectangle
// as the scissor instead of a test in every pixel.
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
  };
  // Quads drawn by one call: the same texture (none: flat colour), kind of texture,
  // blending and clip rectangle.
  struct Run {
    const Texture* texture;
    bool glyphs;
    bool blended;
    glm::vec2 clipMin, clipMax;
    std::size_t first, count;
  };
  UiPass(GlProgram colour, GlProgram textured);
  bool sameRun(const Run& run, const Texture* texture, bool glyphs, bool blended, const UiQuad& q) const;
  // The clip rectangle in pixels, from the bottom-left as the scissor takes it; false
  // when the quad is not clipped.
  bool scissorBox(const Run& run, GLint box[4]) const;

  GlProgram colour_, textured_;
  GLint colourReferenceSize_, texturedReferenceSize_, texture_, glyph_;
  GlStream stream_;
  glm::vec2 pixels_{UiCanvas::kReferenceSize};
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
};

}  // namespace engine::gl
