/*
 * Measures the farthest vertex from the origin; a mesh without vertices gives 0.
 */
#include "engine/render/MeshData.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine {

float MeshData::boundingRadius() const {
  float r = 0.f;
  for (const auto& v : vertices) r = std::max(r, glm::length(v.position));
  return r;
}

}  // namespace engine
