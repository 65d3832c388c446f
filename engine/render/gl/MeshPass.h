#pragma once

#include <array>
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
}

namespace engine::gl {

class GlTextureCache;

// Draws the scene's meshes lit by the sun and the point lights, fogged by distance:
// opaque ones front to back (the nearest hide the rest cheaply), then see-through ones
// back to front. Meshes wholly outside the view are skipped.
class MeshPass {
 public:
  static Result<std::unique_ptr<MeshPass>> create();

  void drawOpaque(const FrameView& view, const LightSet& lights, const std::vector<MeshRenderer*>& meshes,
                  GlTextureCache& textures, RenderStats& stats);
  void drawTransparent(const FrameView& view, GlTextureCache& textures, RenderStats& stats);

 private:
  struct Item {
    const MeshRenderer* renderer;
    glm::mat4 model;
    float distance;
  };
  struct Uniforms {
    GLint model, viewProj, normalMatrix, uvTransform, color, texture, emission, ambient, sunDirection, sunColor,
        pointCount, pointPosition, pointColor, cameraPosition, fogColor, fog, specular;
  };
  explicit MeshPass(GlProgram program);
  void setFrameUniforms(const FrameView& view, const LightSet& lights);
  void drawItem(const Item& item, GlTextureCache& textures, RenderStats& stats);

  GlProgram program_;
  Uniforms u_{};
  std::array<std::unique_ptr<GlMesh>, std::size_t(Primitive::Count)> meshes_;
  std::vector<Item> opaque_, transparent_;
};

}  // namespace engine::gl
