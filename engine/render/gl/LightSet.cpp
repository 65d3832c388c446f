/*
 * Reduces the scene's active lights to one sun and the point lights nearest the camera, in the
 * form the mesh shader takes. Without a directional light the set keeps its default sun.
 */
#include "engine/render/gl/LightSet.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

namespace engine::gl {

LightSet LightSet::gather(const std::vector<Light*>& lights, const glm::vec3& cameraPosition) {
  LightSet set;
  const Light* sun = nullptr;
  std::vector<std::pair<float, const Light*>> points;
  for (const Light* l : lights) {
    if (!l->isActive()) continue;
    if (l->type == Light::Type::Directional) {
      // On equal intensity the earlier light in the list stays the sun.
      if (!sun || l->intensity > sun->intensity) sun = l;
    } else if (l->intensity > 0.f && l->range > 0.f) {
      const glm::vec3 d = l->transform().position() - cameraPosition;
      // Squared distances sort in the same order and need no square root.
      points.emplace_back(glm::dot(d, d), l);
    }
  }
  if (sun) {
    set.sunDirection = glm::normalize(sun->transform().forward());
    set.sunColor = sun->color * sun->intensity;
  }
  std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [dist, l] : points) {
    if (set.pointCount == kMaxPointLights) break;
    // The shader multiplies squared distance by w: range 5 gives 0.04, so at distance 5 the
    // product is 1 and the light has faded out.
    set.pointPosition[std::size_t(set.pointCount)] = glm::vec4(l->transform().position(), 1.f / (l->range * l->range));
    set.pointColor[std::size_t(set.pointCount)] = l->color * l->intensity;
    ++set.pointCount;
  }
  return set;
}

}  // namespace engine::gl
