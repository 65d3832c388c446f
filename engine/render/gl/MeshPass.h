#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/Primitive.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlStreamBuffer.h"
#include "engine/render/gl/LightSet.h"

namespace engine {
class EditableMesh;
class MeshRenderer;
class Texture;
}  // namespace engine

namespace engine::gl {

class GlTextureCache;

// Draws the scene's meshes lit by the sun and the point lights, fogged by distance.
// Meshes wholly outside the view are skipped; the rest are drawn as instances, one draw
// for each shape, detail level, texture and kind of highlight: opaque ones nearest first
// (so they hide what is behind them before it is shaded), then see-through ones farthest
// first. A round shape that looks small on screen is drawn with fewer segments (its
// outline stays within about a pixel of the finest build) and its highlights are worked
// out per vertex; flat shapes whose faces cannot show the sun's highlight in this view
// are drawn without it.
class MeshPass {
 public:
  static Result<std::unique_ptr<MeshPass>> create();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;
  ~MeshPass();

  void drawOpaque(const FrameView& view, const LightSet& lights, const std::vector<MeshRenderer*>& meshes,
                  GlTextureCache& textures, RenderStats& stats);
  void drawTransparent(const FrameView& view, const LightSet& lights, GlTextureCache& textures, RenderStats& stats);

 private:
  // What the instance buffer holds for each mesh drawn.
  struct Instance {
    float model[16];
    float normalMatrix[9];
    float color[4];
    float emission[3];
    float uvTransform[4];
  };
  // How the sun's highlights are drawn (the mesh program's HIGHLIGHTS).
  enum class Highlights { None, PerVertex, PerPixel };
  // What one draw call shares.
  struct Kind {
    Primitive primitive;
    int detail;
    const Texture* texture;  // nullptr: untextured
    Highlights highlights;
    const GlMesh* own = nullptr;  // a renderer's own mesh, drawn in place of the primitive
    bool operator==(const Kind&) const = default;
  };
  struct Item {
    const MeshRenderer* renderer;
    glm::mat4 model;
    glm::mat3 normalMatrix;
    float distance;
    Kind kind;
  };
  // A run of instances drawn with one call.
  struct Batch {
    Kind kind;
    std::size_t first, count;
  };
  // One build of the mesh program.
  struct Variant {
    GlProgram program;
    GLint viewProj, cameraForward, cameraPosition, ambient, sunDirection, sunColor, highlightColor, fog, twoSided,
        pointPosition, pointColor, texture, fogColor;
    explicit Variant(GlProgram p);
  };
  MeshPass();
  Result<Variant*> variant(int pointLights, const Kind& kind);
  // Binds the program a batch needs, with this frame's uniforms.
  const Variant* useVariant(const Kind& kind, const FrameView& view, const LightSet& lights);
  void gather(const FrameView& view, const LightSet& lights, const std::vector<MeshRenderer*>& meshes,
              RenderStats& stats);
  void drawItems(const std::vector<Item>& items, bool groupByKind, const FrameView& view, const LightSet& lights,
                 GlTextureCache& textures, RenderStats& stats);
  const GlMesh& mesh(Primitive p, int detail) const { return *meshes_[std::size_t(p)][std::size_t(detail)]; }
  // A renderer's own mesh as uploaded, brought up to its latest revision.
  struct OwnMesh {
    std::unique_ptr<GlMesh> gl;
    std::uint64_t revision = 0;
    std::uint64_t lastFrame = 0;
  };
  const GlMesh& ownMesh(const EditableMesh& m);
  // Uploads not drawn for a while go (their meshes may be gone).
  void dropUnusedOwnMeshes();

  // Each shape's builds, finest first.
  std::array<std::vector<std::unique_ptr<GlMesh>>, std::size_t(Primitive::Count)> meshes_;
  // The outward normals of the flat shapes' faces (both sides of a plane).
  std::array<std::vector<glm::vec3>, std::size_t(Primitive::Count)> faceNormals_;
  std::map<int, std::unique_ptr<Variant>> variants_;  // by their build's defines
  const Variant* bound_ = nullptr;
  GlStreamBuffer instanceBuffer_;
  std::vector<Item> opaque_, transparent_;
  std::vector<Instance> instances_;
  std::vector<Batch> batches_;
  std::vector<std::size_t> batchOf_;  // each item's batch
  std::unordered_map<std::uint64_t, OwnMesh> ownMeshes_;  // by EditableMesh::id
  std::uint64_t frame_ = 0;
};

}  // namespace engine::gl
