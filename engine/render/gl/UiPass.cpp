/*
 * Collects the quads of the UI layers and paints them over the finished picture. Drawing calls
 * each layer back with this pass; the layer hands in quads through drawQuad, which appends
 * vertices and groups neighbours of equal state into runs. Only when every layer has finished are
 * the vertices uploaded and the runs drawn in order, switching program, texture, blending and
 * scissor as needed. Textures named by quads must therefore outlive the whole draw call, not just
 * drawQuad.
 */
#include "engine/render/gl/UiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/UiLayer.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine::gl {
namespace {

// A side farther out than half of kNoClip counts as open, which spares an exact float comparison;
// one side nearer than that is enough to need a scissor.
bool clipped(glm::vec2 min, glm::vec2 max) {
  constexpr float kLimit = UiQuad::kNoClip * 0.5f;
  return min.x > -kLimit || min.y > -kLimit || max.x < kLimit || max.y < kLimit;
}

// The first pixel whose centre lies at or past `edge` (in pixels): what the old per-pixel
// test painted, so clipped edges fall where they always did.
GLint firstPixelFrom(float edge, int limit) { return GLint(std::clamp(std::ceil(edge - 0.5f), 0.f, float(limit))); }

}  // namespace

Result<std::unique_ptr<UiPass>> UiPass::create() {
  using R = Result<std::unique_ptr<UiPass>>;
  auto colour = GlProgram::build(kUiColourVertex, kUiColourFragment, "ui colour");
  if (!colour) return R::failure(colour.error());
  auto textured = GlProgram::build(kUiVertex, kUiTexturedFragment, "ui textured");
  if (!textured) return R::failure(textured.error());
  return std::unique_ptr<UiPass>(new UiPass(std::move(colour.value()), std::move(textured.value())));
}

UiPass::UiPass(GlProgram colour, GlProgram textured)
    : colour_(std::move(colour)),
      textured_(std::move(textured)),
      colourReferenceSize_(colour_.uniform("uReferenceSize")),
      texturedReferenceSize_(textured_.uniform("uReferenceSize")),
      texture_(textured_.uniform("uTexture")),
      glyph_(textured_.uniform("uGlyph")),
      stream_(sizeof(Vertex), {{0, 2, offsetof(Vertex, position)},
                               {1, 2, offsetof(Vertex, uv)},
                               {2, 4, offsetof(Vertex, color)}}) {}

bool UiPass::sameRun(const Run& run, const Texture* texture, bool glyphs, bool blended, const UiQuad& q) const {
  return run.texture == texture && run.glyphs == glyphs && run.blended == blended && run.clipMin == q.clipMin &&
         run.clipMax == q.clipMax;
}

// Quads are painted in the order they arrive. A quad is compared with the last run alone, since
// joining an earlier one would move it beneath quads drawn in between.
void UiPass::drawQuad(const UiQuad& q) {
  const bool flat = q.kind == UiQuad::Kind::Colour;
  const Texture* texture = flat ? nullptr : q.texture;
  if (!flat && !texture) return;  // a picture not there yet
  const bool glyphs = q.kind == UiQuad::Kind::Glyph;
  // Only a flat quad of full alpha is sure to cover what lies under it; a picture may
  // have see-through parts of its own.
  const bool blended = !flat || q.color.a < 1.f;
  if (runs_.empty() || !sameRun(runs_.back(), texture, glyphs, blended, q))
    runs_.push_back({texture, glyphs, blended, q.clipMin, q.clipMax, vertices_.size(), 0});
  // Corners go around the quad's edge, with uv in the same order, so the index pattern below
  // splits it into two triangles. Quads with their own corners, such as rotated ones, must keep
  // that order.
  const std::array<glm::vec2, 4> p =
      q.hasCorners ? q.corners : std::array<glm::vec2, 4>{q.min, {q.max.x, q.min.y}, q.max, {q.min.x, q.max.y}};
  const std::array<glm::vec2, 4> uv =
      q.hasCorners ? q.cornerUvs
                   : std::array<glm::vec2, 4>{q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
  for (std::size_t i : {0u, 1u, 2u, 0u, 2u, 3u})
    vertices_.push_back({{p[i].x, p[i].y}, {uv[i].x, uv[i].y}, {q.color.r, q.color.g, q.color.b, q.color.a}});
  runs_.back().count += 6;
}

// Returns false, with box left unset, when the run is not clipped. Needs pixels_ from the current
// draw to scale canvas units to pixels.
bool UiPass::scissorBox(const Run& run, GLint box[4]) const {
  if (!clipped(run.clipMin, run.clipMax)) return false;
  const glm::vec2 scale = pixels_ / UiCanvas::kReferenceSize;
  const int w = int(pixels_.x), h = int(pixels_.y);
  // Pixel 10 has its centre at 10.5, so an edge at 10.5 gives 10 and one at 10.6 gives 11. Both
  // sides use the same rounding, so clip areas that share an edge neither overlap nor leave a gap.
  const GLint x0 = firstPixelFrom(run.clipMin.x * scale.x, w), x1 = firstPixelFrom(run.clipMax.x * scale.x, w);
  const GLint top = firstPixelFrom(run.clipMin.y * scale.y, h), bottom = firstPixelFrom(run.clipMax.y * scale.y, h);
  box[0] = x0;
  // For a height of 1080, rows 100 to 300 from the top become a box starting at 780, 200 high.
  box[1] = h - std::max(bottom, top);  // GL counts rows from the bottom
  // A clip whose max lies before its min becomes an empty box; glScissor rejects negative sizes.
  box[2] = std::max(x1 - x0, 0);
  box[3] = std::max(bottom - top, 0);
  return true;
}

void UiPass::draw(std::vector<UiLayer*> layers, glm::ivec2 pixels, GlTextureCache& textures, RenderStats& stats) {
  pixels_ = glm::vec2(pixels);
  vertices_.clear();
  runs_.clear();
  // The stable sort keeps layers of equal uiOrder in the caller's order, so they do not swap
  // places between frames. It works on the by-value copy, leaving the caller's list alone.
  std::stable_sort(layers.begin(), layers.end(), [](UiLayer* a, UiLayer* b) { return a->uiOrder() < b->uiOrder(); });
  for (UiLayer* layer : layers) layer->drawUi(*this);
  if (vertices_.empty()) return;

  // Uniforms belong to a program and are set on the one in use. The textured program comes last on
  // purpose: the sampler uniform set next, and the starting value of inUse, both rely on it being
  // bound.
  for (const GlProgram* p : {&colour_, &textured_}) {
    p->use();
    glUniform2f(p == &colour_ ? colourReferenceSize_ : texturedReferenceSize_, UiCanvas::kReferenceSize.x,
                UiCanvas::kReferenceSize.y);
  }
  glUniform1i(texture_, 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  stream_.upload(vertices_.data(), vertices_.size());
  const GlProgram* inUse = &textured_;
  for (const Run& run : runs_) {
    const GlProgram* wanted = run.texture ? &textured_ : &colour_;
    if (wanted != inUse) {
      wanted->use();
      inUse = wanted;
    }
    if (run.texture) {
      textures.bind(run.texture);
      glUniform1f(glyph_, run.glyphs ? 1.f : 0.f);
    }
    run.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    GLint box[4];
    // The scissor is decided afresh for each run, as a box left from the previous one would cut
    // this one too.
    if (scissorBox(run, box)) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(box[0], box[1], box[2], box[3]);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    stream_.draw(GL_TRIANGLES, GLint(run.first), GLsizei(run.count));
    ++stats.drawCalls;
    if (run.blended) stats.uiBlendedQuads += int(run.count / 6);
  }
  // Scissor is switched off because it would also limit a later glClear. Face culling stays off,
  // so passes that need it must enable it themselves.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  stats.uiQuads += int(vertices_.size() / 6);
}

}  // namespace engine::gl
