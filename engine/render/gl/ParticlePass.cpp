/*
 * Turns the particles of active emitters into camera-facing squares and blends them over the
 * picture in one draw call. Each draw collects the visible particles as sprites, sorts them far to
 * near, expands each into two triangles, then uploads and draws the lot. The sprite and vertex
 * lists are cleared before use, so they carry capacity from one call to the next, not content.
 * Meshes hide particles only if their depth is already in the buffer.
 */
#include "engine/render/gl/ParticlePass.h"

#include <algorithm>
#include <cstddef>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Environment.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/gl/GlShaders.h"

namespace engine::gl {

Result<std::unique_ptr<ParticlePass>> ParticlePass::create() {
  auto program = GlProgram::build(kParticleVertex, kParticleFragment, "particle");
  if (!program) return Result<std::unique_ptr<ParticlePass>>::failure(program.error());
  return std::unique_ptr<ParticlePass>(new ParticlePass(std::move(program.value())));
}

// The uniform locations are read from program_, as the parameter has been moved from by then;
// program_ must therefore stay declared before them.
ParticlePass::ParticlePass(GlProgram program)
    : program_(std::move(program)),
      viewProj_(program_.uniform("uViewProj")),
      cameraForward_(program_.uniform("uCameraForward")),
      fogColor_(program_.uniform("uFogColor")),
      fog_(program_.uniform("uFog")),
      stream_(sizeof(Vertex), {{0, 3, offsetof(Vertex, position)}, {1, 2, offsetof(Vertex, uv)}, {2, 4, offsetof(Vertex, color)}}) {}

void ParticlePass::draw(const FrameView& view, const std::vector<ParticleEmitter*>& emitters, RenderStats& stats) {
  sprites_.clear();
  for (const ParticleEmitter* e : emitters) {
    if (!e->isActive()) continue;
    for (const auto& p : e->particles()) {
      // A lifetime of zero or less counts as fully spent: this avoids the division and brings
      // alpha to 0, so the particle is dropped below.
      const float life = p.lifetime > 0.f ? p.age / p.lifetime : 1.f;
      glm::vec4 color = p.color;
      color.a *= 1.f - life;  // fades out over its life
      // Size moves linearly from p.size to growth times it: with growth 3, a half-spent particle
      // is drawn at twice p.size.
      const float size = p.size * (1.f + (e->growth - 1.f) * life);
      // Depth is measured along the view direction, not as a distance; particles level with or
      // behind the camera are dropped.
      const float depth = glm::dot(p.position - view.cameraPosition, view.cameraForward);
      if (depth > 0.f && color.a > 0.f) sprites_.push_back({p.position, color, size, depth});
    }
  }
  if (sprites_.empty()) return;
  std::sort(sprites_.begin(), sprites_.end(), [](const Sprite& a, const Sprite& b) { return a.depth > b.depth; });

  vertices_.clear();
  vertices_.reserve(sprites_.size() * 6);
  for (const Sprite& s : sprites_) {
    const glm::vec3 r = view.cameraRight * (s.size * 0.5f), u = view.cameraUp * (s.size * 0.5f);
    const glm::vec3 corners[4] = {s.position - r - u, s.position + r - u, s.position + r + u, s.position - r + u};
    const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i : {0, 1, 2, 0, 2, 3})
      vertices_.push_back({{corners[i].x, corners[i].y, corners[i].z},
                           {uvs[i][0], uvs[i][1]},
                           {s.color.r, s.color.g, s.color.b, s.color.a}});
  }
  const Environment& env = *view.environment;
  program_.use();
  glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  // With this fourth component, a dot product with (position, 1) gives the same depth the sprites
  // are sorted by.
  glUniform4f(cameraForward_, view.cameraForward.x, view.cameraForward.y, view.cameraForward.z,
              -glm::dot(view.cameraForward, view.cameraPosition));
  glUniform3fv(fogColor_, 1, glm::value_ptr(env.fogColor));
  const glm::vec2 fog = view.fogRamp();
  glUniform2f(fog_, fog.x, fog.y);
  glEnable(GL_DEPTH_TEST);
  // Depth is tested but not written, so overlapping sprites blend instead of cutting each other
  // out. The mask must go back on afterwards, because glClear leaves depth untouched while it is
  // off.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  stream_.upload(vertices_.data(), vertices_.size());
  stream_.draw(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  stats.particlesDrawn += int(sprites_.size());
  ++stats.drawCalls;
}

}  // namespace engine::gl
