#include "engine/render/gl/MeshPass.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Environment.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/scene/SceneObject.h"

namespace engine::gl {

Result<std::unique_ptr<MeshPass>> MeshPass::create() {
  auto program = GlProgram::build(kMeshVertex, kMeshFragment, "mesh");
  if (!program) return Result<std::unique_ptr<MeshPass>>::failure(program.error());
  return std::unique_ptr<MeshPass>(new MeshPass(std::move(program.value())));
}

MeshPass::MeshPass(GlProgram program) : program_(std::move(program)) {
  const GlProgram& p = program_;
  u_ = {p.uniform("uModel"),         p.uniform("uViewProj"),     p.uniform("uNormalMatrix"),
        p.uniform("uUvTransform"),   p.uniform("uColor"),        p.uniform("uTexture"),
        p.uniform("uEmission"),      p.uniform("uAmbient"),      p.uniform("uSunDirection"),
        p.uniform("uSunColor"),      p.uniform("uPointCount"),   p.uniform("uPointPosition"),
        p.uniform("uPointColor"),    p.uniform("uCameraPosition"), p.uniform("uFogColor"),
        p.uniform("uFog"),           p.uniform("uSpecular")};
  for (std::size_t i = 0; i < meshes_.size(); ++i) meshes_[i] = std::make_unique<GlMesh>(buildPrimitive(Primitive(i)));
}

void MeshPass::setFrameUniforms(const FrameView& view, const LightSet& lights) {
  const Environment& env = *view.environment;
  program_.use();
  glUniform1i(u_.texture, 0);
  glUniformMatrix4fv(u_.viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(u_.ambient, 1, glm::value_ptr(env.ambient));
  glUniform3fv(u_.sunDirection, 1, glm::value_ptr(lights.sunDirection));
  glUniform3fv(u_.sunColor, 1, glm::value_ptr(lights.sunColor));
  glUniform1i(u_.pointCount, lights.pointCount);
  glUniform4fv(u_.pointPosition, LightSet::kMaxPointLights, glm::value_ptr(lights.pointPosition[0]));
  glUniform3fv(u_.pointColor, LightSet::kMaxPointLights, glm::value_ptr(lights.pointColor[0]));
  glUniform3fv(u_.cameraPosition, 1, glm::value_ptr(view.cameraPosition));
  glUniform3fv(u_.fogColor, 1, glm::value_ptr(env.fogColor));
  glUniform3f(u_.fog, env.fogStart, env.fogEnd, env.fog ? 1.f : 0.f);
  // Quality 0 keeps to plain diffuse lighting; higher levels add the sun's highlights.
  glUniform1f(u_.specular, view.qualityLevel >= 1 ? 0.35f : 0.f);
}

void MeshPass::drawOpaque(const FrameView& view, const LightSet& lights, const std::vector<MeshRenderer*>& meshes,
                          GlTextureCache& textures, RenderStats& stats) {
  const Frustum frustum(view.viewProjection);
  opaque_.clear();
  transparent_.clear();
  for (const MeshRenderer* r : meshes) {
    if (!r->isActive()) continue;
    const Transform& t = r->transform();
    const glm::mat4 model = t.worldMatrix();
    const glm::vec3 centre(model[3]);
    const glm::vec3 s = glm::abs(t.lossyScale());
    const float radius = meshes_[std::size_t(r->primitive)]->boundingRadius() * std::max({s.x, s.y, s.z});
    if (!frustum.intersectsSphere(centre, radius)) {
      ++stats.meshesCulled;
      continue;
    }
    const float distance = glm::length(centre - view.cameraPosition);
    (r->material().transparent() ? transparent_ : opaque_).push_back({r, model, distance});
  }
  std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
  std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });

  setFrameUniforms(view, lights);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  for (const Item& item : opaque_) drawItem(item, textures, stats);
}

void MeshPass::drawTransparent(const FrameView& /*view*/, GlTextureCache& textures, RenderStats& stats) {
  if (transparent_.empty()) return;
  program_.use();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Item& item : transparent_) drawItem(item, textures, stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void MeshPass::drawItem(const Item& item, GlTextureCache& textures, RenderStats& stats) {
  const MeshRenderer& r = *item.renderer;
  const Material& m = r.material();
  // A flat plane is seen from both sides; closed shapes only from outside.
  if (r.primitive == Primitive::Plane)
    glDisable(GL_CULL_FACE);
  else
    glEnable(GL_CULL_FACE);
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
  const glm::vec2 offset = m.textureOffset(Material::kMainTexture);
  glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(item.model));
  glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4f(u_.uvTransform, m.textureScale.x, m.textureScale.y, offset.x, offset.y);
  glUniform4fv(u_.color, 1, glm::value_ptr(m.color));
  glUniform3fv(u_.emission, 1, glm::value_ptr(m.emission));
  textures.bind(m.texture.get());
  meshes_[std::size_t(r.primitive)]->draw();
  ++stats.drawCalls;
  ++stats.meshesDrawn;
}

}  // namespace engine::gl
