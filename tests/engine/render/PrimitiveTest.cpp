#include "engine/render/Primitive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <tuple>

namespace {

using engine::MeshData;
using engine::Primitive;

struct Shape {
  Primitive primitive;
  glm::vec3 halfExtent;  // the box the shape fills
  bool closed;           // no open edge: every edge is shared by two triangles
};

// Each shape as its header promises.
const Shape kShapes[] = {
    {Primitive::Box, {0.5f, 0.5f, 0.5f}, true},
    {Primitive::Wedge, {0.5f, 0.5f, 0.5f}, true},
    {Primitive::Sphere, {0.5f, 0.5f, 0.5f}, true},
    {Primitive::Cylinder, {0.5f, 0.5f, 0.5f}, true},
    {Primitive::Capsule, {0.5f, 1.f, 0.5f}, true},
    {Primitive::Plane, {0.5f, 0.f, 0.5f}, false},
    {Primitive::Torus, {0.6f, 0.6f, 0.1f}, true},
};

// Positions rounded, so the seam of a round shape (its first and last columns) meets.
std::tuple<long, long, long> key(glm::vec3 p) {
  return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

class PrimitiveShape : public ::testing::TestWithParam<Shape> {};

TEST_P(PrimitiveShape, FillsItsBoxWithTrianglesFacingOutward) {
  const Shape s = GetParam();
  const MeshData m = engine::buildPrimitive(s.primitive);
  ASSERT_GT(m.triangleCount(), 0u);
  ASSERT_EQ(m.indices.size() % 3, 0u);

  glm::vec3 lo(1e9f), hi(-1e9f);
  for (const auto& v : m.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
    EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(hi[axis], s.halfExtent[axis], 1e-3f) << "axis " << axis;
    EXPECT_NEAR(lo[axis], -s.halfExtent[axis], 1e-3f) << "axis " << axis;
  }

  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    const auto& a = m.vertices.at(m.indices[t]);
    const auto& b = m.vertices.at(m.indices[t + 1]);
    const auto& c = m.vertices.at(m.indices[t + 2]);
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    ASSERT_GT(glm::length(face), 0.f) << "triangle " << t / 3 << " has no area";
    EXPECT_GT(glm::dot(glm::normalize(face), glm::normalize(a.normal + b.normal + c.normal)), 0.2f)
        << "triangle " << t / 3 << " is wound against its normals";
  }
}

TEST(PrimitiveShapes, ClosedShapesHaveNoOpenEdge) {
  for (const Shape& s : kShapes) {
    if (!s.closed) continue;
    const MeshData m = engine::buildPrimitive(s.primitive);
    // Each edge, taken in the direction its triangle runs, must be met once the other way.
    std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
    for (std::size_t t = 0; t < m.indices.size(); t += 3)
      for (int e = 0; e < 3; ++e) {
        const auto from = key(m.vertices[m.indices[t + std::size_t(e)]].position);
        const auto to = key(m.vertices[m.indices[t + std::size_t((e + 1) % 3)]].position);
        ++edges[{from, to}];
      }
    int open = 0;
    for (const auto& [edge, count] : edges)
      if (edges.count({edge.second, edge.first}) == 0) ++open;
    EXPECT_EQ(open, 0) << engine::primitiveName(s.primitive);
  }
}

INSTANTIATE_TEST_SUITE_P(AllShapes, PrimitiveShape, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(engine::primitiveName(info.param.primitive)); });

TEST(PrimitiveNames, ReadBackAsTheirShapes) {
  for (int i = 0; i < int(Primitive::Count); ++i)
    EXPECT_EQ(engine::primitiveFromName(engine::primitiveName(Primitive(i))), Primitive(i));
  EXPECT_FALSE(engine::primitiveFromName("Cone"));
}

}  // namespace
