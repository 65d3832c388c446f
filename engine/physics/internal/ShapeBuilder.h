#pragma once

// Private to the physics layer: Bullet shapes from our collider descriptions.

#include <memory>
#include <string>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/internal/Bullet.h"

namespace engine::physics_detail {

struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btStridingMeshInterface> meshData;
  float volume = 0.f;                  // m³, for sharing a body's mass among its colliders
  glm::vec3 inertiaPerKg{0.f};         // about the shape's own axes, per kilogram
  std::string problem;                 // why no shape could be built
};

// Builds the shape at the object's `scale` (absolute values are used). Sizes that are not
// above zero become a millimetre, so a collider shrunk to nothing still has a shape.
BuiltShape buildShape(const ColliderShape& desc, const glm::vec3& scale);

}  // namespace engine::physics_detail
