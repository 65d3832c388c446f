#include "engine/render/gl/MeshPass.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Environment.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/scene/SceneObject.h"

namespace engine::gl {
namespace {

// The point-light counts the program is built for; a frame takes the smallest that holds
// its lights (the unused ones are black).
constexpr int kPointLightBuilds[] = {0, 2, 4, LightSet::kMaxPointLights};

int pointLightBuild(int count) {
  for (int n : kPointLightBuilds)
    if (count <= n) return n;
  return LightSet::kMaxPointLights;
}

std::string header(int pointLights, bool specular) {
  return "#version 330 core\n#define POINT_LIGHTS " + std::to_string(pointLights) + "\n" +
         (specular ? "#define SPECULAR\n" : "");
}

}  // namespace

Result<std::unique_ptr<MeshPass>> MeshPass::create() {
  std::unique_ptr<MeshPass> pass(new MeshPass());
  // The plainest build is made now, so a context that cannot compile it fails here.
  if (auto v = pass->variant(0, false); !v) return Result<std::unique_ptr<MeshPass>>::failure(v.error());
  return pass;
}

MeshPass::MeshPass() {
  for (std::size_t i = 0; i < meshes_.size(); ++i) meshes_[i] = std::make_unique<GlMesh>(buildPrimitive(Primitive(i)));
  glGenBuffers(1, &instanceBuffer_);
}

MeshPass::~MeshPass() { glDeleteBuffers(1, &instanceBuffer_); }

MeshPass::Variant::Variant(GlProgram p)
    : program(std::move(p)),
      viewProj(program.uniform("uViewProj")),
      cameraForward(program.uniform("uCameraForward")),
      ambient(program.uniform("uAmbient")),
      pointPosition(program.uniform("uPointPosition")),
      pointColor(program.uniform("uPointColor")),
      texture(program.uniform("uTexture")),
      sunDirection(program.uniform("uSunDirection")),
      sunColor(program.uniform("uSunColor")),
      cameraPosition(program.uniform("uCameraPosition")),
      fogColor(program.uniform("uFogColor")),
      fog(program.uniform("uFog")) {}

Result<MeshPass::Variant*> MeshPass::variant(int pointLights, bool specular) {
  const int key = pointLights * 2 + (specular ? 1 : 0);
  if (auto it = variants_.find(key); it != variants_.end()) return it->second.get();
  const std::string h = header(pointLights, specular);
  auto program = GlProgram::build((h + kMeshVertex).c_str(), (h + kMeshFragment).c_str(), "mesh");
  if (!program) return Result<Variant*>::failure(program.error());
  auto& slot = variants_[key];
  slot = std::make_unique<Variant>(std::move(program.value()));
  return slot.get();
}

void MeshPass::gather(const FrameView& view, const std::vector<MeshRenderer*>& meshes, RenderStats& stats) {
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
}

void MeshPass::drawOpaque(const FrameView& view, const LightSet& lights, const std::vector<MeshRenderer*>& meshes,
                          GlTextureCache& textures, RenderStats& stats) {
  gather(view, meshes, stats);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  drawItems(opaque_, true, view, lights, textures, stats);
}

void MeshPass::drawTransparent(const FrameView& view, const LightSet& lights, GlTextureCache& textures,
                               RenderStats& stats) {
  if (transparent_.empty()) return;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // See-through meshes keep their far-to-near order: only neighbours of one kind share a draw.
  drawItems(transparent_, false, view, lights, textures, stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void MeshPass::drawItems(const std::vector<Item>& items, bool groupByShape, const FrameView& view,
                         const LightSet& lights, GlTextureCache& textures, RenderStats& stats) {
  if (items.empty()) return;
  // Batches in order of their first (for opaque meshes: nearest) member.
  batches_.clear();
  std::vector<std::vector<const Item*>> members;
  for (const Item& item : items) {
    const Primitive p = item.renderer->primitive;
    const Texture* tex = item.renderer->material().texture.get();
    std::size_t b = batches_.size();
    if (groupByShape) {
      for (std::size_t i = 0; i < batches_.size(); ++i)
        if (batches_[i].primitive == p && batches_[i].texture == tex) b = i;
    } else if (!batches_.empty() && batches_.back().primitive == p && batches_.back().texture == tex) {
      b = batches_.size() - 1;
    }
    if (b == batches_.size()) {
      // A flat plane is seen from both sides; closed shapes only from outside.
      batches_.push_back({p, tex, 0, 0, p != Primitive::Plane});
      members.emplace_back();
    }
    members[b].push_back(&item);
  }
  instances_.clear();
  for (std::size_t b = 0; b < batches_.size(); ++b) {
    batches_[b].first = instances_.size();
    batches_[b].count = members[b].size();
    for (const Item* item : members[b]) {
      const Material& m = item->renderer->material();
      const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item->model)));
      const glm::vec2 offset = m.textureOffset(Material::kMainTexture);
      Instance inst;
      std::memcpy(inst.model, glm::value_ptr(item->model), sizeof inst.model);
      std::memcpy(inst.normalMatrix, glm::value_ptr(normalMatrix), sizeof inst.normalMatrix);
      std::memcpy(inst.color, glm::value_ptr(m.color), sizeof inst.color);
      std::memcpy(inst.emission, glm::value_ptr(m.emission), sizeof inst.emission);
      const float uv[4] = {m.textureScale.x, m.textureScale.y, offset.x, offset.y};
      std::memcpy(inst.uvTransform, uv, sizeof uv);
      instances_.push_back(inst);
    }
  }

  // Quality 0 keeps to plain diffuse lighting; higher levels add the sun's highlights.
  auto v = variant(pointLightBuild(lights.pointCount), view.qualityLevel >= 1);
  if (!v) {
    static bool reported = false;
    if (!reported) Log::report(LogLevel::Error, "meshes not drawn: " + v.error());
    reported = true;
    return;
  }
  const Variant& prog = *v.value();
  const Environment& env = *view.environment;
  prog.program.use();
  glUniform1i(prog.texture, 0);
  glUniformMatrix4fv(prog.viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform4f(prog.cameraForward, view.cameraForward.x, view.cameraForward.y, view.cameraForward.z,
              -glm::dot(view.cameraForward, view.cameraPosition));
  glUniform3fv(prog.ambient, 1, glm::value_ptr(env.ambient));
  glUniform4fv(prog.pointPosition, LightSet::kMaxPointLights, glm::value_ptr(lights.pointPosition[0]));
  glUniform3fv(prog.pointColor, LightSet::kMaxPointLights, glm::value_ptr(lights.pointColor[0]));
  glUniform3fv(prog.sunDirection, 1, glm::value_ptr(lights.sunDirection));
  glUniform3fv(prog.sunColor, 1, glm::value_ptr(lights.sunColor));
  glUniform3fv(prog.cameraPosition, 1, glm::value_ptr(view.cameraPosition));
  glUniform3fv(prog.fogColor, 1, glm::value_ptr(env.fogColor));
  const glm::vec2 fog = view.fogRamp();
  glUniform2f(prog.fog, fog.x, fog.y);

  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const std::size_t bytes = instances_.size() * sizeof(Instance);
  if (bytes > instanceCapacity_) instanceCapacity_ = bytes * 2;
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), instances_.data());

  for (const Batch& b : batches_) {
    const GlMesh& mesh = *meshes_[std::size_t(b.primitive)];
    mesh.bind();
    // The per-instance attributes start at this batch's first instance.
    const std::size_t base = b.first * sizeof(Instance);
    auto attribute = [&](GLuint location, GLint floats, std::size_t offset) {
      glEnableVertexAttribArray(location);
      glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            reinterpret_cast<void*>(base + offset));
      glVertexAttribDivisor(location, 1);
    };
    for (GLuint col = 0; col < 4; ++col) attribute(3 + col, 4, offsetof(Instance, model) + col * 4 * sizeof(float));
    for (GLuint col = 0; col < 3; ++col)
      attribute(7 + col, 3, offsetof(Instance, normalMatrix) + col * 3 * sizeof(float));
    attribute(10, 4, offsetof(Instance, color));
    attribute(11, 3, offsetof(Instance, emission));
    attribute(12, 4, offsetof(Instance, uvTransform));
    if (b.cull)
      glEnable(GL_CULL_FACE);
    else
      glDisable(GL_CULL_FACE);
    textures.bind(b.texture);
    mesh.drawInstanced(GLsizei(b.count));
    ++stats.drawCalls;
    stats.meshesDrawn += int(b.count);
  }
  glBindVertexArray(0);
}

}  // namespace engine::gl
