#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/render/MeshData.h"

namespace engine {
class EditableMesh;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace carphysics {

// The car's body panels as meshes that dent. Attaching gives every mesh under the body
// node a mesh of its own, cut into triangles small enough to bend (no edge longer than
// the given length in the car's frame); a dent pushes the vertices near a point in along
// a direction, less the farther they are, each never more than the largest dent in all;
// a repair puts every vertex back. Panels must not move against the car after attaching.
// Everything is allocated when attaching: a dent or a repair allocates nothing.
class BodyDamage {
 public:
  static constexpr float kFinestEdge = 0.12f;  // m: the default longest edge of a dentable triangle
  static constexpr int kMaxSubdivisions = 4;   // each splits a triangle in four

  void attach(const engine::Transform& car, const engine::Transform& body, float longestEdge = kFinestEdge);

  // Pushes in the body around `worldPoint` along `worldDirection` by `depth` metres at the
  // point, falling off to nothing at `radius`; no vertex is ever moved more than `maxDent`
  // from where it was made. True when any vertex moved.
  bool dent(const glm::vec3& worldPoint, const glm::vec3& worldDirection, float radius, float depth, float maxDent);
  void repair();

  bool damaged() const { return damaged_; }
  // m: how far the most moved vertex is from where it was made.
  float deepestDent() const;
  std::size_t partCount() const { return parts_.size(); }
  std::size_t vertexCount() const;

 private:
  struct Part {
    engine::MeshRenderer* renderer = nullptr;
    std::shared_ptr<engine::EditableMesh> mesh;
    glm::mat4 fromCar{1.f};  // car frame -> the part's own
    std::vector<engine::MeshData::Vertex> original;
    std::vector<glm::vec3> originalInCar;  // vertex positions in the car's frame
    std::vector<glm::vec3> offset;         // how far each has been pushed, car frame
    glm::vec3 centre{0.f};                 // bounding sphere in the car's frame
    float radius = 0.f;
  };
  static void writeBack(Part& part);

  const engine::Transform* car_ = nullptr;
  std::vector<Part> parts_;
  bool damaged_ = false;
};

}  // namespace carphysics
