/*
 * Draws the sky as a coarse grid of coloured triangles covering the screen. Each grid corner is
 * turned back into a world-space view direction, whose height picks a colour from the environment;
 * the cells that need drawing then go out in one call. Nothing is kept between frames but the
 * vertex list's capacity, so camera and environment changes show at once.
 */
#include "engine/render/gl/SkyPass.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/render/Environment.h"
#include "engine/render/gl/GlShaders.h"

namespace engine::gl {
namespace {

constexpr int kColumns = 16, kRows = 12;
// Below the horizon the gradient reaches the ground colour at this height of the view
// direction (about 10 degrees down), and stays there.
constexpr float kGroundFrom = -1.f / 6.f;

// Takes the y of a unit direction. The square root makes the colour change fastest near the
// horizon: at up = 0.25 it is already halfway to skyTop. Below, the blend is linear: up = -1/12
// gives half ground, and the clamp holds full ground from -1/6 down.
glm::vec3 skyColour(const Environment& env, float up) {
  if (up >= 0.f) return glm::mix(env.skyHorizon, env.skyTop, std::sqrt(up));
  return glm::mix(env.skyHorizon, env.ground, std::min(-up / -kGroundFrom, 1.f));
}

}  // namespace

Result<std::unique_ptr<SkyPass>> SkyPass::create() {
  auto program = GlProgram::build(kSkyVertex, kSkyFragment, "sky");
  if (!program) return Result<std::unique_ptr<SkyPass>>::failure(program.error());
  return std::unique_ptr<SkyPass>(new SkyPass(std::move(program.value())));
}

SkyPass::SkyPass(GlProgram program)
    : program_(std::move(program)),
      stream_(sizeof(Vertex), {{0, 2, offsetof(Vertex, position)}, {1, 3, offsetof(Vertex, color)}}) {}

void SkyPass::draw(const FrameView& view, RenderStats& stats) {
  const Environment& env = *view.environment;
  const glm::mat4 inverse = glm::inverse(view.viewProjection);
  struct Corner {
    glm::vec2 position;
    glm::vec3 colour;
    bool groundOnly;
  };
  std::array<Corner, (kColumns + 1) * (kRows + 1)> corners;
  for (int r = 0; r <= kRows; ++r)
    for (int c = 0; c <= kColumns; ++c) {
      const glm::vec2 p = glm::vec2(float(c) / kColumns, float(r) / kRows) * 2.f - 1.f;
      // The corner is unprojected at clip depth 1, the far plane; after the divide by w,
      // subtracting the camera position leaves the ray through that corner.
      const glm::vec4 far = inverse * glm::vec4(p, 1.f, 1.f);
      const float up = glm::normalize(glm::vec3(far) / far.w - view.cameraPosition).y;
      corners[std::size_t(r * (kColumns + 1) + c)] = {p, skyColour(env, up), up <= kGroundFrom};
    }
  vertices_.clear();
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const std::size_t i = std::size_t(r * (kColumns + 1) + c);
      // Corners run around the cell's edge, so 0-1-2 and 0-2-3 fill it. A row holds kColumns + 1 =
      // 17 corners: cell 0 uses 0, 1, 18 and 17.
      const Corner* cell[4] = {&corners[i], &corners[i + 1], &corners[i + kColumns + 2], &corners[i + kColumns + 1]};
      if (cell[0]->groundOnly && cell[1]->groundOnly && cell[2]->groundOnly && cell[3]->groundOnly) continue;
      for (int k : {0, 1, 2, 0, 2, 3})
        vertices_.push_back({{cell[k]->position.x, cell[k]->position.y},
                             {cell[k]->colour.r, cell[k]->colour.g, cell[k]->colour.b}});
    }
  // A view steeply down can leave no cells; returning here leaves the GL state and the draw count
  // untouched.
  if (vertices_.empty()) return;
  program_.use();
  glEnable(GL_DEPTH_TEST);
  // The sky lies at the depth the buffer is cleared to, so the usual GL_LESS would reject it
  // everywhere. Both depth settings are put back after the draw for the passes that rely on them.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  stream_.upload(vertices_.data(), vertices_.size());
  stream_.draw(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  ++stats.drawCalls;
}

}  // namespace engine::gl
