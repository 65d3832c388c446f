/*
 * Turns a collider description and a scale into a Bullet shape, with the volume and per-kilogram
 * inertia a body needs to share out its mass. buildShape drops the signs of the scale and hands
 * over to one builder per kind. Failure comes back as text in problem with a null shape, so
 * callers test shape first. A mesh leaves volume and inertia at zero.
 */
#include "engine/physics/internal/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine::physics_detail {
namespace {

constexpr float kMinSize = 0.001f;

// Size -2 gives 2 and size 0 gives 0.001, so no shape collapses to nothing.
float positive(float v) { return std::max(std::fabs(v), kMinSize); }

BuiltShape box(const ColliderShape& d, const glm::vec3& s) {
  const glm::vec3 full(positive(d.size.x * s.x), positive(d.size.y * s.y), positive(d.size.z * s.z));
  BuiltShape b;
  b.shape = std::make_unique<btBoxShape>(toBt(full * 0.5f));
  b.volume = full.x * full.y * full.z;
  const glm::vec3 sq = full * full;
  // A solid box: full sizes 1, 2, 3 give (4 + 9) / 12 = 1.083 about x.
  b.inertiaPerKg = glm::vec3(sq.y + sq.z, sq.x + sq.z, sq.x + sq.y) / 12.f;
  return b;
}

BuiltShape sphere(const ColliderShape& d, const glm::vec3& s) {
  // A Bullet sphere cannot be stretched, so the largest scale wins: radius 0.5 at scale (1, 2, 3)
  // becomes 1.5.
  const float r = positive(d.radius * std::max({s.x, s.y, s.z}));
  BuiltShape b;
  b.shape = std::make_unique<btSphereShape>(r);
  b.volume = 4.f / 3.f * glm::pi<float>() * r * r * r;
  b.inertiaPerKg = glm::vec3(0.4f * r * r);
  return b;
}

BuiltShape capsule(const ColliderShape& d, const glm::vec3& s) {
  const int axis = std::clamp(d.axis, 0, 2);
  const float along = s[axis];
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float r = positive(d.radius * across);
  // The height includes both caps, so it cannot be less than two radii. Height 2 with radius 0.5
  // leaves a cylinder of 1; height 0.6 is raised to 1 and leaves a plain ball.
  const float h = std::max(d.height * along, 2.f * r);  // end to end
  const float cylinder = h - 2.f * r;
  BuiltShape b;
  if (axis == 0)
    b.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
  else if (axis == 2)
    b.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
  else
    b.shape = std::make_unique<btCapsuleShape>(r, cylinder);
  b.volume = glm::pi<float>() * r * r * cylinder + 4.f / 3.f * glm::pi<float>() * r * r * r;
  // As a solid cylinder of the full height: close enough for a body's inertia.
  glm::vec3 inertia(( 3.f * r * r + h * h) / 12.f);
  inertia[axis] = 0.5f * r * r;
  b.inertiaPerKg = inertia;
  return b;
}

BuiltShape mesh(const ColliderShape& d, const glm::vec3& s) {
  BuiltShape b;
  if (!d.mesh) {
    b.problem = "it has no mesh";
    return b;
  }
  if (std::string why = d.mesh->problem(); !why.empty()) {
    b.problem = "its mesh is unusable: " + why;
    return b;
  }
  const TriangleMesh& m = *d.mesh;
  // Bullet reads the triangles in place and never writes them for a static mesh.
  auto data = std::make_unique<btTriangleIndexVertexArray>(
      int(m.triangleCount()), reinterpret_cast<int*>(const_cast<std::uint32_t*>(m.indices.data())),
      int(3 * sizeof(std::uint32_t)), int(m.vertices.size()),
      reinterpret_cast<btScalar*>(const_cast<glm::vec3*>(m.vertices.data())), int(sizeof(glm::vec3)));
  data->setScaling(toBt(glm::vec3(positive(s.x), positive(s.y), positive(s.z))));
  // The tree is built here from the scaled vertices, so the scaling has to be set before. The
  // shape keeps a raw pointer to data, which is why meshData travels with it.
  b.shape = std::make_unique<btBvhTriangleMeshShape>(data.get(), true);
  b.meshData = std::move(data);
  return b;
}

}  // namespace

BuiltShape buildShape(const ColliderShape& desc, const glm::vec3& scale) {
  const glm::vec3 s = glm::abs(scale);
  switch (desc.kind) {
    case ColliderShape::Kind::Box: return box(desc, s);
    case ColliderShape::Kind::Sphere: return sphere(desc, s);
    case ColliderShape::Kind::Capsule: return capsule(desc, s);
    case ColliderShape::Kind::Mesh: return mesh(desc, s);
  }
  BuiltShape none;
  none.problem = "its shape kind is unknown";
  return none;
}

}  // namespace engine::physics_detail
