#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine {
class Light;
}

namespace engine::gl {

// The lights one frame is lit by: the strongest active directional light as the sun,
// and the point lights nearest the camera, up to what the mesh program takes.
struct LightSet {
  static constexpr int kMaxPointLights = 8;

  glm::vec3 sunDirection{0.f, -1.f, 0.f};  // the way the light travels
  glm::vec3 sunColor{0.f};                 // colour x intensity; black without a sun
  int pointCount = 0;
  std::array<glm::vec4, kMaxPointLights> pointPosition{};  // xyz, 1 / range^2
  std::array<glm::vec3, kMaxPointLights> pointColor{};

  static LightSet gather(const std::vector<Light*>& lights, const glm::vec3& cameraPosition);
};

}  // namespace engine::gl
