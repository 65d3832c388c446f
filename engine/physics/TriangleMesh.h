#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {

// Triangles for a static mesh collider (ramps, course pieces): vertices in the object's
// local space and three indices per triangle.
struct TriangleMesh {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;

  std::size_t triangleCount() const { return indices.size() / 3; }
  // Empty when the mesh can be used, otherwise what is wrong with it.
  std::string problem() const;
};

}  // namespace engine
