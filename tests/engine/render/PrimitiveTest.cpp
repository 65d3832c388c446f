/*
 * Builds the primitive meshes and checks that they fill their boxes, face outward, get coarser
 * with each detail level and, where promised, have no gaps. One table holds the expectations; the
 * parameterised tests run once for each of its rows, while the edge test walks the table itself.
 * Edges are matched by rounded position rather than by vertex index, because triangles that meet
 * may use separate vertices.
 */
#include "engine/render/Primitive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <string>
#include <tuple>

namespace {

using engine::MeshData;
using engine::Primitive;

// One row of expectations. The shapes are centred on the origin, so half extents describe the
// whole box: the capsule's 1.0 in y means a height of 2.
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
  // Rounds to steps of 0.0001, which hides float noise between vertices at the same place. The
  // tuple can be ordered, as a map key must be.
  return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

class PrimitiveShape : public ::testing::TestWithParam<Shape> {};

// Every detail level of a shape keeps its promises.
void expectFillsItsBoxFacingOutward(const Shape& s, int detail) {
  // Adds the detail level to each failure message below, which would otherwise not tell the builds
  // apart.
  SCOPED_TRACE("detail " + std::to_string(detail));
  const MeshData m = engine::buildPrimitive(s.primitive, detail);
  ASSERT_GT(m.triangleCount(), 0u);
  ASSERT_EQ(m.indices.size() % 3, 0u);

  // The limits start inside out, so the first vertex replaces both.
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
    // at() checks the range, so an index past the last vertex throws instead of reading stray
    // memory.
    const auto& a = m.vertices.at(m.indices[t]);
    const auto& b = m.vertices.at(m.indices[t + 1]);
    const auto& c = m.vertices.at(m.indices[t + 2]);
    // The order of the two edges matters: the cross product points outward only if the corners run
    // counter-clockwise seen from outside.
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // Must come before the normalize below, which would divide by zero for a triangle without
    // area.
    ASSERT_GT(glm::length(face), 0.f) << "triangle " << t / 3 << " has no area";
    // On a round shape the vertex normals lean away from the flat face, so the directions need
    // only roughly agree: 0.2 allows about 78 degrees.
    EXPECT_GT(glm::dot(glm::normalize(face), glm::normalize(a.normal + b.normal + c.normal)), 0.2f)
        << "triangle " << t / 3 << " is wound against its normals";
    if (engine::primitiveHasFlatFaces(s.primitive)) {
      EXPECT_EQ(a.normal, b.normal) << "triangle " << t / 3 << " of a flat shape bends";
      EXPECT_EQ(a.normal, c.normal) << "triangle " << t / 3 << " of a flat shape bends";
    }
  }
}

TEST_P(PrimitiveShape, FillsItsBoxWithTrianglesFacingOutward) {
  for (int detail = 0; detail < engine::primitiveDetailLevels(GetParam().primitive); ++detail)
    expectFillsItsBoxFacingOutward(GetParam(), detail);
}

TEST_P(PrimitiveShape, CoarserDetailLevelsHaveFewerTriangles) {
  const Primitive p = GetParam().primitive;
  const int levels = engine::primitiveDetailLevels(p);
  EXPECT_GE(levels, 1);
  if (engine::primitiveHasFlatFaces(p)) {
    EXPECT_EQ(levels, 1) << "a flat shape has nothing to leave out";
  }
  // Starts at 1 because each level is compared with the finer one before it.
  for (int detail = 1; detail < levels; ++detail)
    EXPECT_LT(engine::buildPrimitive(p, detail).triangleCount(), engine::buildPrimitive(p, detail - 1).triangleCount())
        << "detail " << detail;
  // Levels past the last one give the coarsest build.
  EXPECT_EQ(engine::buildPrimitive(p, levels + 3).triangleCount(), engine::buildPrimitive(p, levels - 1).triangleCount());
  // A level below zero is treated as the finest one.
  EXPECT_EQ(engine::buildPrimitive(p, -1).triangleCount(), engine::buildPrimitive(p, 0).triangleCount());
}

// Each edge, taken in the direction its triangle runs, must be met once the other way.
int openEdges(const MeshData& m) {
  std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
  for (std::size_t t = 0; t < m.indices.size(); t += 3)
    for (int e = 0; e < 3; ++e) {
      const auto from = key(m.vertices[m.indices[t + std::size_t(e)]].position);
      // The remainder closes the triangle: corners 0 to 1, 1 to 2, then 2 back to 0.
      const auto to = key(m.vertices[m.indices[t + std::size_t((e + 1) % 3)]].position);
      ++edges[{from, to}];
    }
  // Neighbours with the same winding run along their shared edge in opposite directions, so a
  // missing reverse means a gap. A lone triangle would give 3.
  int open = 0;
  for (const auto& [edge, count] : edges)
    if (edges.count({edge.second, edge.first}) == 0) ++open;
  return open;
}

TEST(PrimitiveShapes, ClosedShapesHaveNoOpenEdgeAtAnyDetail) {
  for (const Shape& s : kShapes) {
    // The plane is skipped, as its rim borders on nothing.
    if (!s.closed) continue;
    for (int detail = 0; detail < engine::primitiveDetailLevels(s.primitive); ++detail)
      EXPECT_EQ(openEdges(engine::buildPrimitive(s.primitive, detail)), 0)
          << engine::primitiveName(s.primitive) << " at detail " << detail;
  }
}

// Names each run after its shape instead of a number; GoogleTest needs these names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllShapes, PrimitiveShape, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(engine::primitiveName(info.param.primitive)); });

TEST(PrimitiveNames, ReadBackAsTheirShapes) {
  // Goes through the enum by number up to Count, so a new shape is covered without a change here.
  for (int i = 0; i < int(Primitive::Count); ++i)
    EXPECT_EQ(engine::primitiveFromName(engine::primitiveName(Primitive(i))), Primitive(i));
  EXPECT_FALSE(engine::primitiveFromName("Cone"));
}

}  // namespace
