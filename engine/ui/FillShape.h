#pragma once

#include <array>
#include <cstddef>
#include <glm/vec2.hpp>

namespace engine {

// How much of an image shows: all of it, a part from one side, or a sector swept round
// its middle (a countdown ring).
enum class FillMethod { None, Horizontal, Radial360 };
// Where a fill starts: a radial fill sweeps from the middle of that side; a horizontal
// fill grows from the left, or from the right when the origin is Right.
enum class FillOrigin { Bottom, Right, Top, Left };

// Parts of the unit square: (0, 0) bottom-left, (1, 1) top-right. Amounts are kept
// within 0..1; NaN shows nothing.

// The upright part a horizontal fill (or no fill: all of it) shows.
struct FillBox {
  glm::vec2 min{0.f}, max{1.f};
  bool empty() const { return !(max.x > min.x && max.y > min.y); }
};
FillBox fillBox(FillMethod method, FillOrigin origin, float amount);

using FillTriangle = std::array<glm::vec2, 3>;
// The triangles of a radial fill: at most five, as a sweep passes at most four corners.
// Held in place, so a ring that counts down every frame paints without heap allocations.
class FillTriangles {
 public:
  static constexpr std::size_t kMost = 5;
  void push_back(const FillTriangle& t) { triangles_[count_++] = t; }
  const FillTriangle* begin() const { return triangles_.data(); }
  const FillTriangle* end() const { return triangles_.data() + count_; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

 private:
  std::array<FillTriangle, kMost> triangles_{};
  std::size_t count_ = 0;
};
// The sector a radial fill shows, as triangles from the middle. The angle is measured
// in the square, so each eighth of the amount covers an eighth of the area (from the
// middle of a side to a corner or on to the next side); in between, the edge runs
// straight from the middle to the side.
FillTriangles radialFill(FillOrigin origin, bool clockwise, float amount);

}  // namespace engine
