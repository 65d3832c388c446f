#include "engine/ui/FillShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

glm::vec2 startDirection(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Bottom: return {0.f, -1.f};
    case FillOrigin::Right: return {1.f, 0.f};
    case FillOrigin::Left: return {-1.f, 0.f};
    case FillOrigin::Top: break;
  }
  return {0.f, 1.f};
}

// Where the ray from the middle at `degrees` past the start meets the square's edge,
// in the square [-1, 1] x [-1, 1].
glm::vec2 edgePoint(glm::vec2 start, float degrees, bool clockwise) {
  const float a = degrees * std::numbers::pi_v<float> / 180.f * (clockwise ? -1.f : 1.f);
  const float c = std::cos(a), s = std::sin(a);
  const glm::vec2 d(start.x * c - start.y * s, start.x * s + start.y * c);
  return d / std::max(std::abs(d.x), std::abs(d.y));
}

}  // namespace

FillTriangles radialFill(FillOrigin origin, bool clockwise, float amount) {
  FillTriangles out;
  if (!(amount > 0.f)) return out;  // also NaN
  amount = std::min(amount, 1.f);
  const glm::vec2 start = startDirection(origin);
  const float end = amount * 360.f;
  // The sweep's edge points: the start, every corner passed (at 45, 135, 225 and 315
  // degrees from any side's middle) and the end.
  std::array<glm::vec2, FillTriangles::kMost + 1> edge;
  std::size_t points = 0;
  edge[points++] = edgePoint(start, 0.f, clockwise);
  for (float corner = 45.f; corner < end; corner += 90.f) edge[points++] = edgePoint(start, corner, clockwise);
  edge[points++] = edgePoint(start, end, clockwise);
  const auto unit = [](glm::vec2 p) { return (p + 1.f) * 0.5f; };
  for (std::size_t i = 0; i + 1 < points; ++i) {
    // Keep the corners' order round the square the same whichever way the sweep turns.
    if (clockwise)
      out.push_back({glm::vec2(0.5f), unit(edge[i]), unit(edge[i + 1])});
    else
      out.push_back({glm::vec2(0.5f), unit(edge[i + 1]), unit(edge[i])});
  }
  return out;
}

FillBox fillBox(FillMethod method, FillOrigin origin, float amount) {
  if (method != FillMethod::Horizontal) return {};
  const float a = amount > 0.f ? std::min(amount, 1.f) : 0.f;
  if (origin == FillOrigin::Right) return {{1.f - a, 0.f}, {1.f, 1.f}};
  return {{0.f, 0.f}, {a, 1.f}};
}

}  // namespace engine
