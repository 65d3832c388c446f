#pragma once

#include <memory>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlStream.h"

namespace engine {
class ParticleEmitter;
}

namespace engine::gl {

// Draws every particle of every active emitter as a soft round sprite facing the camera,
// far ones first, in one draw call.
class ParticlePass {
 public:
  static Result<std::unique_ptr<ParticlePass>> create();

  void draw(const FrameView& view, const std::vector<ParticleEmitter*>& emitters, RenderStats& stats);

 private:
  struct Vertex {
    float position[3];
    float uv[2];
    float color[4];
  };
  struct Sprite {
    glm::vec3 position;
    glm::vec4 color;
    float size;
    float depth;
  };
  explicit ParticlePass(GlProgram program);

  GlProgram program_;
  GLint viewProj_, cameraForward_, fogColor_, fog_;
  GlStream stream_;
  std::vector<Sprite> sprites_;
  std::vector<Vertex> vertices_;
};

}  // namespace engine::gl
