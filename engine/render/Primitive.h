#pragma once

#include <optional>
#include <string_view>

#include "engine/render/MeshData.h"

namespace engine {

// The shapes a course is built from, each centred on its object's origin (scale the
// object to size them):
//   Box       1 x 1 x 1
//   Wedge     a ramp in the 1 x 1 x 1 box: flat at the front (-z), rising to full height
//             at the back (+z), so a vehicle driving forward climbs it
//   Sphere    diameter 1
//   Cylinder  diameter 1, height 1, along y
//   Capsule   diameter 1, height 2, along y
//   Plane     1 x 1 on the ground (x-z), facing up
//   Torus     a ring in the x-y plane (its hole looks along z), outer diameter 1.2,
//             tube diameter 0.2
enum class Primitive { Box, Wedge, Sphere, Cylinder, Capsule, Plane, Torus, Count };

std::string_view primitiveName(Primitive p);
std::optional<Primitive> primitiveFromName(std::string_view name);

// Round shapes (sphere, cylinder, capsule, torus) come in coarser builds for when they
// look small on screen: detail 0 is the finest, each level after it has fewer segments
// around. Flat shapes have one build (detail 0).
int primitiveDetailLevels(Primitive p);
// True for shapes made of flat faces only (box, wedge, plane): every vertex of a face has
// the face's normal.
bool primitiveHasFlatFaces(Primitive p);
// The shape at a detail level (clamped to the levels it has).
MeshData buildPrimitive(Primitive p, int detail = 0);

}  // namespace engine
