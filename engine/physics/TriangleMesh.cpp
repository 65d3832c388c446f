/*
 * Checks a mesh before use and returns the first problem found, worded to follow the mesh's name
 * in a message.
 */
#include "engine/physics/TriangleMesh.h"

#include <cmath>

namespace engine {

std::string TriangleMesh::problem() const {
  if (indices.empty()) return "it has no triangles";
  if (indices.size() % 3 != 0) return "its index count " + std::to_string(indices.size()) + " is not a multiple of 3";
  // This also catches a mesh without vertices, as even index 0 is then past the end.
  for (std::uint32_t i : indices)
    if (i >= vertices.size())
      return "index " + std::to_string(i) + " is past its " + std::to_string(vertices.size()) + " vertices";
  for (const glm::vec3& v : vertices)
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return "a vertex is not a finite number";
  return {};
}

}  // namespace engine
