#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Environment;
}

namespace engine::gl {

// What every pass of one frame shares: the camera's matrices and pose, the scene's sky
// and fog, the quality level.
struct FrameView {
  glm::mat4 view{1.f};
  glm::mat4 projection{1.f};
  glm::mat4 viewProjection{1.f};
  glm::vec3 cameraPosition{0.f};
  glm::vec3 cameraRight{1, 0, 0};
  glm::vec3 cameraUp{0, 1, 0};
  glm::vec3 cameraForward{0, 0, 1};
  glm::ivec2 viewport{0};
  const Environment* environment = nullptr;
  int qualityLevel = 2;

  // Fog as a ramp over the distance in front of the camera: clamp(d * x + y, 0, 1) is
  // 0 at the fog's start and 1 at its end; (0, 0) when the scene has no fog.
  glm::vec2 fogRamp() const;
};

}  // namespace engine::gl
