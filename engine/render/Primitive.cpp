/*
 * Builds the mesh of each primitive shape around the origin and translates shapes to and from
 * their names. buildPrimitive limits the detail level and picks a shape function; that function
 * adds quads, grids or discs to its own MeshBuilder and takes the finished mesh out at the end.
 * The builder turns triangles to face outward, so shape functions need only give a correct outward
 * direction, not a careful corner order.
 */
#include "engine/render/Primitive.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Indexed by the enum's value, so the order must match Primitive's.
constexpr std::array<std::string_view, std::size_t(Primitive::Count)> kNames = {
    "Box", "Wedge", "Sphere", "Cylinder", "Capsule", "Plane", "Torus"};

// Builds meshes face by face, keeping the winding rule of MeshData.
class MeshBuilder {
 public:
  // Normals may come in at any length but zero, since they are normalised here. The returned index
  // is what triangle() takes.
  std::uint32_t vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    mesh_.vertices.push_back({p, glm::normalize(n), uv});
    return std::uint32_t(mesh_.vertices.size() - 1);
  }
  // A triangle turned to face along `outward`, whichever order the corners came in.
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, glm::vec3 outward) {
    const auto& v = mesh_.vertices;
    const glm::vec3 n = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // Swapping two corners reverses the cross product, and so the side the triangle faces.
    if (glm::dot(n, outward) < 0.f) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }
  // A flat face from corners in order around its edge.
  void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
    // Each face gets four vertices of its own, so neighbouring faces keep separate normals and the
    // edges look sharp.
    const auto i0 = vertex(a, n, {0, 1}), i1 = vertex(b, n, {1, 1}), i2 = vertex(c, n, {1, 0}), i3 = vertex(d, n, {0, 0});
    triangle(i0, i1, i2, n);
    triangle(i0, i2, i3, n);
  }
  // A grid of (rows + 1) x (cols + 1) vertices from `at(u, v)` (u, v in [0, 1]), closed
  // into triangles; `outward(u, v)` says which way the surface faces.
  template <class At, class Normal>
  void grid(int rows, int cols, At at, Normal normal) {
    // Indices start after the vertices already there, so one mesh can hold several grids, as the
    // capsule does.
    const auto base = std::uint32_t(mesh_.vertices.size());
    for (int r = 0; r <= rows; ++r)
      for (int c = 0; c <= cols; ++c) {
        // On a closed shape the last column lies on the first but has u = 1, so the texture runs
        // to its end instead of jumping back.
        const float u = float(c) / float(cols), v = float(r) / float(rows);
        vertex(at(u, v), normal(u, v), {u, v});
      }
    const auto stride = std::uint32_t(cols + 1);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const std::uint32_t i = base + std::uint32_t(r) * stride + std::uint32_t(c);
        const float u = (float(c) + 0.5f) / float(cols), v = (float(r) + 0.5f) / float(rows);
        // Taken at the middle of the cell, where it stands for both of its triangles.
        const glm::vec3 n = normal(u, v);
        // A degenerate triangle at a pole would have no direction: skip it.
        addIfArea(i, i + 1, i + stride + 1, n);
        addIfArea(i, i + stride + 1, i + stride, n);
      }
  }
  // Moves the mesh out, so it must be the last call on a builder.
  MeshData take() { return std::move(mesh_); }

 private:
  void addIfArea(std::uint32_t a, std::uint32_t b, std::uint32_t c, glm::vec3 n) {
    const auto& v = mesh_.vertices;
    // The cross product's length is twice the triangle's area. Where a row shrinks to a pole, two
    // corners of one triangle in each cell meet and only the other triangle is kept.
    if (glm::length(glm::cross(v[b].position - v[a].position, v[c].position - v[a].position)) > 1e-7f)
      triangle(a, b, c, n);
  }
  MeshData mesh_;
};

// `turn` counts whole turns: 0 is along +x and 0.25 along +z.
glm::vec3 onCircle(float turn, float radius, float y) {
  const float a = turn * 2.f * kPi;
  return {radius * std::cos(a), y, radius * std::sin(a)};
}

// A fan around a centre vertex. The texture coordinates are x and z moved by 0.5, so a radius of
// 0.5 just fills 0..1.
void disc(MeshBuilder& b, float radius, float y, glm::vec3 n, int segments) {
  const auto centre = b.vertex({0, y, 0}, n, {0.5f, 0.5f});
  for (int s = 0; s < segments; ++s) {
    const float t0 = float(s) / float(segments), t1 = float(s + 1) / float(segments);
    const glm::vec3 p0 = onCircle(t0, radius, y), p1 = onCircle(t1, radius, y);
    const auto i0 = b.vertex(p0, n, {0.5f + p0.x, 0.5f + p0.z});
    const auto i1 = b.vertex(p1, n, {0.5f + p1.x, 0.5f + p1.z});
    b.triangle(centre, i0, i1, n);
  }
}

MeshData box() {
  MeshBuilder b;
  const float h = 0.5f;
  b.quad({-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, {0, 0, -1});  // front
  b.quad({h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h}, {0, 0, 1});      // back
  b.quad({-h, -h, h}, {-h, -h, -h}, {-h, h, -h}, {-h, h, h}, {-1, 0, 0});  // left
  b.quad({h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}, {1, 0, 0});      // right
  b.quad({-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}, {0, 1, 0});      // top
  b.quad({-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}, {0, -1, 0});  // bottom
  return b.take();
}

MeshData wedge() {
  MeshBuilder b;
  const float h = 0.5f;
  // The slope climbs from the bottom edge at -z to the top edge at +z, so it faces up and towards
  // -z equally.
  const glm::vec3 slope = glm::normalize(glm::vec3(0, 1, -1));
  b.quad({-h, -h, -h}, {h, -h, -h}, {h, h, h}, {-h, h, h}, slope);
  b.quad({h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h}, {0, 0, 1});
  b.quad({-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}, {0, -1, 0});
  for (float x : {-h, h}) {
    const glm::vec3 n(x < 0 ? -1.f : 1.f, 0, 0);
    const auto i0 = b.vertex({x, -h, -h}, n, {0, 1}), i1 = b.vertex({x, -h, h}, n, {1, 1}),
               i2 = b.vertex({x, h, h}, n, {1, 0});
    b.triangle(i0, i1, i2, n);
  }
  return b.take();
}

// Segments around a round shape at each detail level, and rows from pole to pole. Counts
// around are multiples of 4 and sphere rows even, so every build reaches its box's sides.
constexpr int kRoundDetailLevels = 3;
// The index is the detail level, 0 being the finest.
constexpr int kSegments[kRoundDetailLevels] = {16, 12, 8};
constexpr int kSphereRows[kRoundDetailLevels] = {10, 6, 4};
constexpr int kCapRows[kRoundDetailLevels] = {4, 2, 2};  // each half sphere of a capsule
constexpr int kTorusSegments[kRoundDetailLevels] = {24, 16, 12};
constexpr int kTorusTubeSegments[kRoundDetailLevels] = {8, 8, 4};

MeshData sphere(int detail) {
  MeshBuilder b;
  auto at = [](float u, float v) {
    // v runs from the bottom pole (-90 degrees) to the top one (90 degrees).
    const float lat = (v - 0.5f) * kPi;
    return onCircle(u, 0.5f * std::cos(lat), 0.5f * std::sin(lat));
  };
  // On a sphere about the origin the position points the same way as the normal; vertex() corrects
  // its length of 0.5.
  b.grid(kSphereRows[detail], kSegments[detail], at, [&](float u, float v) { return at(u, v); });
  return b.take();
}

MeshData cylinder(int detail) {
  MeshBuilder b;
  const int segments = kSegments[detail];
  b.grid(1, segments, [](float u, float v) { return onCircle(u, 0.5f, v - 0.5f); },
         [](float u, float) { return onCircle(u, 1.f, 0.f); });
  // The caps have rim vertices of their own, so the wall's sideways normals do not round off the
  // edge.
  disc(b, 0.5f, 0.5f, {0, 1, 0}, segments);
  disc(b, 0.5f, -0.5f, {0, -1, 0}, segments);
  return b.take();
}

MeshData capsule(int detail) {
  MeshBuilder b;
  const int segments = kSegments[detail];
  // Half spheres of radius 0.5 centred at y = -0.5 and 0.5, joined by a straight part.
  auto half = [&](float centreY, float latFrom, float latTo) {
    auto lat = [=](float v) { return latFrom + (latTo - latFrom) * v; };
    b.grid(kCapRows[detail], segments,
           [=](float u, float v) { return onCircle(u, 0.5f * std::cos(lat(v)), 0.5f * std::sin(lat(v)) + centreY); },
           [=](float u, float v) { return onCircle(u, std::cos(lat(v)), std::sin(lat(v))); });
  };
  // The three parts share the same columns, and their normals agree where they meet, so the joins
  // do not show. The whole reaches from y = -1 to 1.
  half(-0.5f, -kPi / 2, 0.f);
  b.grid(1, segments, [](float u, float v) { return onCircle(u, 0.5f, v - 0.5f); },
         [](float u, float) { return onCircle(u, 1.f, 0.f); });
  half(0.5f, 0.f, kPi / 2);
  return b.take();
}

MeshData plane() {
  MeshBuilder b;
  // One-sided: it faces up only.
  b.quad({-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 1, 0});
  return b.take();
}

MeshData torus(int detail) {
  MeshBuilder b;
  // The ring lies in the xy plane around the z axis: its outer edge is at 0.5 + 0.1 = 0.6 and its
  // hole has a radius of 0.4.
  constexpr float kMajor = 0.5f, kMinor = 0.1f;
  auto centre = [](float u) {
    const float a = u * 2.f * kPi;
    return glm::vec3(kMajor * std::cos(a), kMajor * std::sin(a), 0.f);
  };
  auto normal = [&](float u, float v) {
    const glm::vec3 out = glm::normalize(centre(u));
    const float a = v * 2.f * kPi;
    // v goes around the tube: 0 faces away from the ring's middle, 0.25 along +z and 0.5 towards
    // the middle.
    return out * std::cos(a) + glm::vec3(0, 0, 1) * std::sin(a);
  };
  b.grid(kTorusTubeSegments[detail], kTorusSegments[detail], [&](float u, float v) { return centre(u) + normal(u, v) * kMinor; }, normal);
  return b.take();
}

}  // namespace

std::string_view primitiveName(Primitive p) {
  const auto i = std::size_t(p);
  // Count and values beyond it give "?" instead of reading past the table.
  return i < kNames.size() ? kNames[i] : "?";
}

// The name must match exactly, capitals included.
std::optional<Primitive> primitiveFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return Primitive(i);
  return std::nullopt;
}

int primitiveDetailLevels(Primitive p) {
  switch (p) {
    case Primitive::Sphere:
    case Primitive::Cylinder:
    case Primitive::Capsule:
    case Primitive::Torus: return kRoundDetailLevels;
    default: return 1;
  }
}

// A cylinder does not count, though its ends are flat.
bool primitiveHasFlatFaces(Primitive p) { return p == Primitive::Box || p == Primitive::Wedge || p == Primitive::Plane; }

MeshData buildPrimitive(Primitive p, int detail) {
  // Keeps the index inside the detail tables: a sphere asked for level 5 gets 2, and a box gets 0
  // whatever is asked.
  detail = std::clamp(detail, 0, primitiveDetailLevels(p) - 1);
  switch (p) {
    case Primitive::Box: return box();
    case Primitive::Wedge: return wedge();
    case Primitive::Sphere: return sphere(detail);
    case Primitive::Cylinder: return cylinder(detail);
    case Primitive::Capsule: return capsule(detail);
    case Primitive::Plane: return plane();
    case Primitive::Torus: return torus(detail);
    case Primitive::Count: break;
  }
  // Count, or a value outside the enum, gives an empty mesh.
  return {};
}

}  // namespace engine
