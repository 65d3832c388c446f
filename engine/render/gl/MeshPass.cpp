#include "engine/render/gl/MeshPass.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/EditableMesh.h"
#include "engine/render/Environment.h"
#include "engine/render/Frustum.h"
#include "engine/render/HighlightReach.h"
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

// How large on screen (its bounding sphere's radius in pixels) a round shape must look
// to be drawn at each finer detail level: 16 segments around above 22 pixels, 12 above
// 10, else 8 (each outline then stays within about 0.75 pixels of a true circle).
constexpr float kDetailRadiusPixels[] = {22.f, 10.f};
// The sun's highlight: how bright it is at its peak, as a share of the sun's light, and
// how tight (the mesh program raises the cosine to the 32nd power), and what is too faint
// to change a pixel of an 8-bit picture.
constexpr float kHighlightStrength = 0.35f;
constexpr int kHighlightPower = 32;
constexpr float kFaintestHighlight = 0.5f / 255.f;
// Frames an uploaded own mesh is kept without being drawn.
constexpr std::uint64_t kOwnMeshFramesKept = 120;

int detailFor(Primitive p, float radiusPixels) {
  int detail = 0;
  for (float limit : kDetailRadiusPixels)
    if (radiusPixels <= limit) ++detail;
  return std::min(detail, primitiveDetailLevels(p) - 1);
}

// The directions of the view's corner rays, in order around its edge.
std::array<glm::vec3, 4> viewCorners(const FrameView& view) {
  const float tanX = 1.f / view.projection[0][0], tanY = 1.f / view.projection[1][1];
  std::array<glm::vec3, 4> corners;
  const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (std::size_t i = 0; i < 4; ++i)
    corners[i] = glm::normalize(view.cameraForward + view.cameraRight * (signs[i][0] * tanX) +
                                view.cameraUp * (signs[i][1] * tanY));
  return corners;
}

// The distinct normals of a flat shape's vertices: its faces' normals.
std::vector<glm::vec3> faceNormals(const MeshData& data) {
  std::vector<glm::vec3> normals;
  for (const auto& v : data.vertices)
    if (std::none_of(normals.begin(), normals.end(), [&](glm::vec3 n) { return glm::dot(n, v.normal) > 0.9999f; }))
      normals.push_back(v.normal);
  return normals;
}

}  // namespace

Result<std::unique_ptr<MeshPass>> MeshPass::create() {
  std::unique_ptr<MeshPass> pass(new MeshPass());
  // The plainest build is made now, so a context that cannot compile it fails here.
  if (auto v = pass->variant(0, {Primitive::Sphere, 0, nullptr, Highlights::None}); !v)
    return Result<std::unique_ptr<MeshPass>>::failure(v.error());
  return pass;
}

MeshPass::MeshPass() {
  for (std::size_t i = 0; i < meshes_.size(); ++i) {
    const Primitive p = Primitive(i);
    for (int detail = 0; detail < primitiveDetailLevels(p); ++detail) {
      const MeshData data = buildPrimitive(p, detail);
      meshes_[i].push_back(std::make_unique<GlMesh>(data));
      if (detail == 0 && primitiveHasFlatFaces(p)) faceNormals_[i] = faceNormals(data);
    }
  }
  // A plane is drawn from both sides.
  faceNormals_[std::size_t(Primitive::Plane)].push_back(-faceNormals_[std::size_t(Primitive::Plane)].front());
}

MeshPass::~MeshPass() = default;

MeshPass::Variant::Variant(GlProgram p)
    : program(std::move(p)),
      viewProj(program.uniform("uViewProj")),
      cameraForward(program.uniform("uCameraForward")),
      cameraPosition(program.uniform("uCameraPosition")),
      ambient(program.uniform("uAmbient")),
      sunDirection(program.uniform("uSunDirection")),
      sunColor(program.uniform("uSunColor")),
      highlightColor(program.uniform("uHighlightColor")),
      fog(program.uniform("uFog")),
      twoSided(program.uniform("uTwoSided")),
      pointPosition(program.uniform("uPointPosition")),
      pointColor(program.uniform("uPointColor")),
      texture(program.uniform("uTexture")),
      fogColor(program.uniform("uFogColor")) {}

Result<MeshPass::Variant*> MeshPass::variant(int pointLights, const Kind& kind) {
  const bool textured = kind.texture != nullptr;
  const bool flatFaces = !kind.own && primitiveHasFlatFaces(kind.primitive);
  const int key = ((pointLights * 2 + (textured ? 1 : 0)) * 3 + int(kind.highlights)) * 2 + (flatFaces ? 1 : 0);
  if (auto it = variants_.find(key); it != variants_.end()) return it->second.get();
  const std::string h = "#version 330 core\n#define POINT_LIGHTS " + std::to_string(pointLights) +
                        "\n#define HIGHLIGHTS " + std::to_string(int(kind.highlights)) + "\n" +
                        (textured ? "#define TEXTURED\n" : "") + (flatFaces ? "#define FLAT_FACES\n" : "");
  auto program = GlProgram::build((h + kMeshVertex).c_str(), (h + kMeshFragment).c_str(), "mesh");
  if (!program) return Result<Variant*>::failure(program.error());
  auto& slot = variants_[key];
  slot = std::make_unique<Variant>(std::move(program.value()));
  return slot.get();
}

void MeshPass::gather(const FrameView& view, const LightSet& lights, const std::vector<MeshRenderer*>& meshes,
                      RenderStats& stats) {
  const Frustum frustum(view.viewProjection);
  const HighlightReach reach(viewCorners(view), lights.sunDirection,
                             {glm::max(lights.sunColor.r, glm::max(lights.sunColor.g, lights.sunColor.b)) *
                                  kHighlightStrength,
                              kHighlightPower, kFaintestHighlight});
  // Quality 0 keeps to plain diffuse lighting; higher levels add the sun's highlights.
  const bool highlights = view.qualityLevel >= 1 && !reach.never();
  // A length of 1 at distance 1 straight ahead covers this many pixels.
  const float pixelsPerUnit = view.projection[1][1] * float(view.viewport.y) * 0.5f;
  opaque_.clear();
  transparent_.clear();
  for (const MeshRenderer* r : meshes) {
    if (!r->isActive()) continue;
    const Transform& t = r->transform();
    const glm::mat4 model = t.worldMatrix();
    const glm::vec3 centre(model[3]);
    const glm::vec3 s = glm::abs(t.lossyScale());
    const GlMesh* own = r->mesh ? &ownMesh(*r->mesh) : nullptr;
    const float radius = (own ? *own : mesh(r->primitive, 0)).boundingRadius() * std::max({s.x, s.y, s.z});
    if (!frustum.intersectsSphere(centre, radius)) {
      ++stats.meshesCulled;
      continue;
    }
    const float distance = glm::length(centre - view.cameraPosition);
    const float radiusPixels =
        distance > radius ? radius * pixelsPerUnit / distance : std::numeric_limits<float>::infinity();
    const Material& m = r->material();
    Item item{r, model, glm::transpose(glm::inverse(glm::mat3(model))), distance, {}};
    item.kind.primitive = r->primitive;
    item.kind.own = own;
    item.kind.detail = own ? 0 : detailFor(r->primitive, radiusPixels);
    // A texture with no pixels yet is drawn as white, as untextured meshes are.
    item.kind.texture = m.texture && !m.texture->image().empty() ? m.texture.get() : nullptr;
    item.kind.highlights = !highlights ? Highlights::None : item.kind.detail > 0 ? Highlights::PerVertex
                                                                               : Highlights::PerPixel;
    const auto& faces = faceNormals_[std::size_t(r->primitive)];
    if (item.kind.highlights == Highlights::PerPixel && !own && !faces.empty() &&
        std::none_of(faces.begin(), faces.end(),
                     [&](glm::vec3 n) { return reach.mayShow(glm::normalize(item.normalMatrix * n)); }))
      item.kind.highlights = Highlights::None;
    (m.transparent() ? transparent_ : opaque_).push_back(item);
  }
  std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
  std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

const GlMesh& MeshPass::ownMesh(const EditableMesh& m) {
  OwnMesh& entry = ownMeshes_[m.id()];
  if (!entry.gl || entry.revision != m.revision()) {
    entry.gl = std::make_unique<GlMesh>(m.data());
    entry.revision = m.revision();
  }
  entry.lastFrame = frame_;
  return *entry.gl;
}

void MeshPass::dropUnusedOwnMeshes() {
  for (auto it = ownMeshes_.begin(); it != ownMeshes_.end();)
    it = frame_ - it->second.lastFrame > kOwnMeshFramesKept ? ownMeshes_.erase(it) : std::next(it);
}

void MeshPass::drawOpaque(const FrameView& view, const LightSet& lights, const std::vector<MeshRenderer*>& meshes,
                          GlTextureCache& textures, RenderStats& stats) {
  ++frame_;
  if (!ownMeshes_.empty()) dropUnusedOwnMeshes();
  gather(view, lights, meshes, stats);
  bound_ = nullptr;
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  drawItems(opaque_, true, view, lights, textures, stats);
}

void MeshPass::drawTransparent(const FrameView& view, const LightSet& lights, GlTextureCache& textures,
                               RenderStats& stats) {
  if (transparent_.empty()) return;
  bound_ = nullptr;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // See-through meshes keep their far-to-near order: only neighbours of one kind share a draw.
  drawItems(transparent_, false, view, lights, textures, stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

const MeshPass::Variant* MeshPass::useVariant(const Kind& kind, const FrameView& view, const LightSet& lights) {
  auto v = variant(pointLightBuild(lights.pointCount), kind);
  if (!v) {
    static bool reported = false;
    if (!reported) Log::report(LogLevel::Error, "meshes not drawn: " + v.error());
    reported = true;
    return nullptr;
  }
  const Variant& prog = *v.value();
  if (&prog == bound_) return bound_;
  bound_ = &prog;
  const Environment& env = *view.environment;
  prog.program.use();
  glUniform1i(prog.texture, 0);
  glUniformMatrix4fv(prog.viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform4f(prog.cameraForward, view.cameraForward.x, view.cameraForward.y, view.cameraForward.z,
              -glm::dot(view.cameraForward, view.cameraPosition));
  glUniform3fv(prog.cameraPosition, 1, glm::value_ptr(view.cameraPosition));
  glUniform3fv(prog.ambient, 1, glm::value_ptr(env.ambient));
  glUniform4fv(prog.pointPosition, LightSet::kMaxPointLights, glm::value_ptr(lights.pointPosition[0]));
  glUniform3fv(prog.pointColor, LightSet::kMaxPointLights, glm::value_ptr(lights.pointColor[0]));
  glUniform3fv(prog.sunDirection, 1, glm::value_ptr(lights.sunDirection));
  glUniform3fv(prog.sunColor, 1, glm::value_ptr(lights.sunColor));
  glUniform3fv(prog.highlightColor, 1, glm::value_ptr(lights.sunColor * kHighlightStrength));
  glUniform3fv(prog.fogColor, 1, glm::value_ptr(env.fogColor));
  const glm::vec2 fog = view.fogRamp();
  glUniform2f(prog.fog, fog.x, fog.y);
  return bound_;
}

void MeshPass::drawItems(const std::vector<Item>& items, bool groupByKind, const FrameView& view,
                         const LightSet& lights, GlTextureCache& textures, RenderStats& stats) {
  if (items.empty()) return;
  // Batches in order of their first (for opaque meshes: nearest) member; each item's
  // instance goes into its batch's run, in the items' order.
  batches_.clear();
  batchOf_.clear();
  for (const Item& item : items) {
    std::size_t b = batches_.size();
    if (groupByKind) {
      for (std::size_t i = 0; i < batches_.size(); ++i)
        if (batches_[i].kind == item.kind) b = i;
    } else if (!batches_.empty() && batches_.back().kind == item.kind) {
      b = batches_.size() - 1;
    }
    if (b == batches_.size()) batches_.push_back({item.kind, 0, 0});
    ++batches_[b].count;
    batchOf_.push_back(b);
  }
  std::size_t first = 0;
  for (Batch& b : batches_) {
    b.first = first;
    first += b.count;
    b.count = 0;  // counts up again as the run is filled
  }
  instances_.resize(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    Batch& b = batches_[batchOf_[i]];
    const Material& m = items[i].renderer->material();
    const glm::vec2 offset = m.textureOffset(Material::kMainTexture);
    Instance& inst = instances_[b.first + b.count++];
    std::memcpy(inst.model, glm::value_ptr(items[i].model), sizeof inst.model);
    std::memcpy(inst.normalMatrix, glm::value_ptr(items[i].normalMatrix), sizeof inst.normalMatrix);
    std::memcpy(inst.color, glm::value_ptr(m.color), sizeof inst.color);
    std::memcpy(inst.emission, glm::value_ptr(m.emission), sizeof inst.emission);
    const float uv[4] = {m.textureScale.x, m.textureScale.y, offset.x, offset.y};
    std::memcpy(inst.uvTransform, uv, sizeof uv);
  }

  instanceBuffer_.upload(instances_.data(), instances_.size() * sizeof(Instance));

  for (const Batch& b : batches_) {
    const Variant* prog = useVariant(b.kind, view, lights);
    if (!prog) return;
    const GlMesh& shape = b.kind.own ? *b.kind.own : mesh(b.kind.primitive, b.kind.detail);
    shape.bind();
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
    // A flat plane is seen from both sides; closed shapes only from outside.
    const bool twoSided = !b.kind.own && b.kind.primitive == Primitive::Plane;
    if (twoSided)
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
    glUniform1i(prog->twoSided, twoSided ? 1 : 0);
    if (b.kind.texture) textures.bind(b.kind.texture);
    shape.drawInstanced(GLsizei(b.count));
    ++stats.drawCalls;
    stats.meshesDrawn += int(b.count);
  }
  glBindVertexArray(0);
}

}  // namespace engine::gl
