#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "engine/physics/TriangleMesh.h"

namespace engine {

// What a collider looks like, in its object's local space (the object's scale applies on
// top). Each collider kind fills the fields it uses.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };

  Kind kind = Kind::Box;
  glm::vec3 center{0.f};  // offset of the shape from the object's origin
  glm::vec3 size{1.f};    // box: full edge lengths
  float radius = 0.5f;    // sphere, capsule
  float height = 2.f;     // capsule: end to end, both caps included
  int axis = 1;           // capsule: 0 along x, 1 along y, 2 along z
  std::shared_ptr<const TriangleMesh> mesh;
};

}  // namespace engine
