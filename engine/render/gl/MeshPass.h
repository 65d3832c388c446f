#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/Primitive.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/LightSet.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine

namespace engine::gl {

class GlTextureCache;

// Draws the scene's meshes lit by the sun and the point lights, fogged by distance.
// Meshes wholly outside the view are skipped; the rest are drawn as instances, one draw
// for each shape and texture: opaque ones nearest first (so they hide what is behind
// them before it is shaded), then see-through ones farthest first.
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
  struct Item {
    const MeshRenderer* renderer;
    glm::mat4 model;
    float distance;
  };
  // A run of instances drawn with one call.
  struct Batch {
    Primitive primitive;
    const Texture* texture;
    std::size_t first, count;
    bool cull;
  };
  // One build of the mesh program.
  struct Variant {
    GlProgram program;
    GLint viewProj, cameraForward, ambient, pointPosition, pointColor, texture, sunDirection, sunColor, cameraPosition,
        fogColor, fog;
    explicit Variant(GlProgram p);
  };
  MeshPass();
  Result<Variant*> variant(int pointLights, bool specular);
  void gather(const FrameView& view, const std::vector<MeshRenderer*>& meshes, RenderStats& stats);
  void drawItems(const std::vector<Item>& items, bool groupByShape, const FrameView& view, const LightSet& lights,
                 GlTextureCache& textures, RenderStats& stats);

  std::array<std::unique_ptr<GlMesh>, std::size_t(Primitive::Count)> meshes_;
  std::map<int, std::unique_ptr<Variant>> variants_;  // by point lights x 2 + specular
  GLuint instanceBuffer_ = 0;
  std::size_t instanceCapacity_ = 0;
  std::vector<Item> opaque_, transparent_;
  std::vector<Instance> instances_;
  std::vector<Batch> batches_;
};

}  // namespace engine::gl
