#include "engine/render/gl/UiPass.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/UiLayer.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine::gl {

Result<std::unique_ptr<UiPass>> UiPass::create() {
  auto program = GlProgram::build(kUiVertex, kUiFragment, "ui");
  if (!program) return Result<std::unique_ptr<UiPass>>::failure(program.error());
  return std::unique_ptr<UiPass>(new UiPass(std::move(program.value())));
}

UiPass::UiPass(GlProgram program)
    : program_(std::move(program)),
      referenceSize_(program_.uniform("uReferenceSize")),
      texture_(program_.uniform("uTexture")),
      stream_(sizeof(Vertex), {{0, 2, offsetof(Vertex, position)},
                               {1, 2, offsetof(Vertex, uv)},
                               {2, 4, offsetof(Vertex, color)},
                               {3, 1, offsetof(Vertex, kind)},
                               {4, 4, offsetof(Vertex, clip)}}) {}

void UiPass::drawQuad(const UiQuad& q) {
  // Flat quads need no texture, so they join whatever run is open.
  const Texture* texture = q.kind == UiQuad::Kind::Colour ? nullptr : q.texture;
  if (q.kind != UiQuad::Kind::Colour && !texture) return;  // a picture not there yet
  if (runs_.empty() || (texture && runs_.back().texture && runs_.back().texture != texture))
    runs_.push_back({texture, vertices_.size(), 0});
  if (texture && !runs_.back().texture) runs_.back().texture = texture;
  const float kind = float(int(q.kind));
  const std::array<glm::vec2, 4> p =
      q.hasCorners ? q.corners : std::array<glm::vec2, 4>{q.min, {q.max.x, q.min.y}, q.max, {q.min.x, q.max.y}};
  const std::array<glm::vec2, 4> uv =
      q.hasCorners ? q.cornerUvs
                   : std::array<glm::vec2, 4>{q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
  for (std::size_t i : {0u, 1u, 2u, 0u, 2u, 3u})
    vertices_.push_back({{p[i].x, p[i].y},
                         {uv[i].x, uv[i].y},
                         {q.color.r, q.color.g, q.color.b, q.color.a},
                         kind,
                         {q.clipMin.x, q.clipMin.y, q.clipMax.x, q.clipMax.y}});
  runs_.back().count += 6;
}

void UiPass::draw(std::vector<UiLayer*> layers, glm::ivec2 pixels, GlTextureCache& textures, RenderStats& stats) {
  pixels_ = glm::vec2(pixels);
  vertices_.clear();
  runs_.clear();
  std::stable_sort(layers.begin(), layers.end(), [](UiLayer* a, UiLayer* b) { return a->uiOrder() < b->uiOrder(); });
  for (UiLayer* layer : layers) layer->drawUi(*this);
  if (vertices_.empty()) return;

  program_.use();
  glUniform2f(referenceSize_, UiCanvas::kReferenceSize.x, UiCanvas::kReferenceSize.y);
  glUniform1i(texture_, 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  stream_.upload(vertices_.data(), vertices_.size());
  for (const Run& run : runs_) {
    textures.bind(run.texture);
    stream_.draw(GL_TRIANGLES, GLint(run.first), GLsizei(run.count));
    ++stats.drawCalls;
  }
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  stats.uiQuads += int(vertices_.size() / 6);
}

}  // namespace engine::gl
