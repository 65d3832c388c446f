/*
 * Dents car panels by moving mesh vertices. attach() gives each renderer its own finely split mesh
 * and records where every vertex started, in the car's frame. dent() only changes the per-vertex
 * offsets from those starting places, and writeBack() turns start plus offset into mesh positions
 * and normals. repair() zeroes the offsets and restores the original vertices. attach() must come
 * first, and the car transform has to outlive the use of dent(), which keeps a plain pointer to
 * it.
 */
#include "packages/carphysics/BodyDamage.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/render/EditableMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace carphysics {

namespace {

using Vertex = engine::MeshData::Vertex;

Vertex midpoint(const Vertex& a, const Vertex& b) {
  // The sum of two unit normals is generally not of unit length, hence the normalising.
  return {(a.position + b.position) * 0.5f, glm::normalize(a.normal + b.normal), (a.uv + b.uv) * 0.5f};
}

// Every triangle with vertices of its own (three a triangle, in order), each split into
// four `levels` times, so a dent can bend each one alone.
std::vector<Vertex> splitTriangles(const engine::MeshData& data, int levels) {
  std::vector<Vertex> out;
  out.reserve(data.indices.size());
  // Undoes index sharing: a corner used by several triangles becomes one vertex for each of them.
  for (std::uint32_t i : data.indices) out.push_back(data.vertices[i]);
  for (int level = 0; level < levels; ++level) {
    std::vector<Vertex> finer;
    finer.reserve(out.size() * 4);
    for (std::size_t t = 0; t + 2 < out.size(); t += 3) {
      const Vertex &a = out[t], &b = out[t + 1], &c = out[t + 2];
      const Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
      // Three corner triangles, then the middle one, all wound the same way as the original so
      // that they face the same side. Each level turns 3 vertices into 12.
      for (const Vertex& v : {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca}) finer.push_back(v);
    }
    out = std::move(finer);
  }
  return out;
}

// Measures in the car's frame, so a part's own scale counts towards the length.
float longestEdge(const engine::MeshData& data, const glm::mat4& toCar) {
  float longest = 0.f;
  for (std::size_t t = 0; t + 2 < data.indices.size(); t += 3)
    for (int e = 0; e < 3; ++e) {
      const glm::vec3 a(toCar * glm::vec4(data.vertices[data.indices[t + e]].position, 1.f));
      const glm::vec3 b(toCar * glm::vec4(data.vertices[data.indices[t + (e + 1) % 3]].position, 1.f));
      longest = std::max(longest, glm::length(a - b));
    }
  return longest;
}

}  // namespace

void BodyDamage::attach(const engine::Transform& car, const engine::Transform& body, float longest) {
  car_ = &car;
  parts_.clear();
  damaged_ = false;
  std::vector<engine::MeshRenderer*> renderers;
  body.object().getAllInChildren(renderers, true);
  const glm::mat4 carFromWorld = glm::inverse(car.worldMatrix());
  for (engine::MeshRenderer* r : renderers) {
    Part part;
    part.renderer = r;
    const glm::mat4 toCar = carFromWorld * r->transform().worldMatrix();
    part.fromCar = glm::inverse(toCar);
    const engine::MeshData source = r->mesh ? r->mesh->data() : engine::buildPrimitive(r->primitive);
    int levels = 0;
    // Each split halves every edge, so the longest can be tracked without measuring again. With a
    // limit of 0.12, an edge of 0.5 goes to 0.25, 0.125 and 0.0625, giving 3 levels. The cap wins
    // over the limit: an edge of 4 stops at 0.25 after 4 levels.
    for (float edge = longestEdge(source, toCar); edge > longest && levels < kMaxSubdivisions; edge *= 0.5f) ++levels;
    engine::MeshData own;
    own.vertices = splitTriangles(source, levels);
    own.indices.resize(own.vertices.size());
    // Vertices are already in triangle order, so the indices simply count up. writeBack() relies
    // on each run of three being one triangle.
    for (std::size_t i = 0; i < own.indices.size(); ++i) own.indices[i] = std::uint32_t(i);
    part.original = own.vertices;
    part.offset.assign(own.vertices.size(), glm::vec3(0.f));
    part.originalInCar.reserve(own.vertices.size());
    glm::vec3 low(INFINITY), high(-INFINITY);
    for (const Vertex& v : own.vertices) {
      const glm::vec3 p(toCar * glm::vec4(v.position, 1.f));
      part.originalInCar.push_back(p);
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    // The sphere encloses the bounding box: its centre, and half its diagonal as radius.
    part.centre = (low + high) * 0.5f;
    part.radius = glm::length(high - low) * 0.5f;
    part.mesh = std::make_shared<engine::EditableMesh>(std::move(own));
    // The renderer and the part share this mesh, so later edits reach what is drawn, while the
    // mesh it replaces is left unchanged.
    r->mesh = part.mesh;
    parts_.push_back(std::move(part));
  }
}

bool BodyDamage::dent(const glm::vec3& worldPoint, const glm::vec3& worldDirection, float radius, float depth,
                      float maxDent) {
  if (!car_ || radius <= 0.f || depth <= 0.f) return false;
  // Offsets are kept in the car's frame, so the hit is brought there too, and dents stay in place
  // as the car moves.
  const glm::vec3 at = car_->inverseTransformPoint(worldPoint);
  const glm::vec3 push = glm::normalize(car_->inverseTransformDirection(worldDirection)) * depth;
  bool movedAny = false;
  for (Part& part : parts_) {
    // Skips a whole panel when its sphere, taken from the undented shape, does not reach the
    // dent's.
    if (glm::length(part.centre - at) > part.radius + radius) continue;
    bool moved = false;
    for (std::size_t i = 0; i < part.offset.size(); ++i) {
      glm::vec3& offset = part.offset[i];
      // Measured from where the vertex is now, earlier dents included, so repeated hits build on
      // the bent shape.
      const float d = glm::length(part.originalInCar[i] + offset - at);
      if (d >= radius) continue;
      const float fall = 1.f - d / radius;
      // The squared falloff is steep: halfway to the radius, fall is 0.5 and the vertex moves a
      // quarter of the depth.
      offset += push * (fall * fall);
      const float length = glm::length(offset);
      // Limits the sum of all dents, not just this one, and keeps its direction: a total of 0.25
      // with a maxDent of 0.2 is scaled by 0.8.
      if (length > maxDent) offset *= maxDent / length;
      moved = true;
    }
    if (moved) writeBack(part);
    movedAny = movedAny || moved;
  }
  damaged_ = damaged_ || movedAny;
  return movedAny;
}

void BodyDamage::writeBack(Part& part) {
  auto& vertices = part.mesh->edit().vertices;
  for (std::size_t t = 0; t + 2 < vertices.size(); t += 3) {
    bool bent = false;
    for (std::size_t k = t; k < t + 3; ++k) {
      // Recomputed from the original each time instead of moving the current position, so rounding
      // errors do not pile up over many dents.
      vertices[k].position = glm::vec3(part.fromCar * glm::vec4(part.originalInCar[k] + part.offset[k], 1.f));
      bent = bent || part.offset[k] != glm::vec3(0.f);
    }
    if (!bent) {
      // Untouched triangles keep their original normals, so undamaged areas keep their smooth
      // shading.
      for (std::size_t k = t; k < t + 3; ++k) vertices[k].normal = part.original[k].normal;
      continue;
    }
    // A bent triangle shows its new slant: it takes its own face's normal.
    const glm::vec3 n = glm::cross(vertices[t + 1].position - vertices[t].position,
                                   vertices[t + 2].position - vertices[t].position);
    const float length = glm::length(n);
    // A triangle squashed to almost no area has no usable face normal; the original ones stand in
    // and avoid dividing by zero.
    for (std::size_t k = t; k < t + 3; ++k) vertices[k].normal = length > 1e-12f ? n / length : part.original[k].normal;
  }
}

void BodyDamage::repair() {
  for (Part& part : parts_) {
    std::fill(part.offset.begin(), part.offset.end(), glm::vec3(0.f));
    part.mesh->edit().vertices = part.original;  // same size: copies in place
  }
  damaged_ = false;
}

// Walks every vertex of every part on each call, and gives 0 when nothing is attached.
float BodyDamage::deepestDent() const {
  float deepest = 0.f;
  for (const Part& part : parts_)
    for (const glm::vec3& o : part.offset) deepest = std::max(deepest, glm::length(o));
  return deepest;
}

// Counts vertices after splitting, three for each triangle, so it is usually far above the source
// meshes' count.
std::size_t BodyDamage::vertexCount() const {
  std::size_t n = 0;
  for (const Part& part : parts_) n += part.offset.size();
  return n;
}

}  // namespace carphysics
