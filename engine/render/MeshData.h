#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

// Triangles in memory. Each triangle (a, b, c) is wound so that cross(b - a, c - a)
// points out of the surface; vertex normals are unit length.
struct MeshData {
  struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
  };
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  std::size_t triangleCount() const { return indices.size() / 3; }
  // The radius of the smallest sphere about the origin that holds every vertex.
  float boundingRadius() const;
};

}  // namespace engine
