/*
 * Draws the icons by evaluating signed distance functions per texel and turning the distance into
 * opacity. Small primitives (circle, box, capsule, polygon) are joined with std::min and hollowed
 * with cut(), and shape() picks the combination for an icon. paintCell() rasterises one icon,
 * either into the shared atlas or into a picture of its own; both kinds are built on first use and
 * kept in function statics. paint() then only selects the icon's cell in the atlas.
 */
#include "game/common/IconImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/Texture.h"
#include "engine/ui/RectFrame.h"
#include "engine/ui/UiPainter.h"

namespace game {
namespace {

using glm::vec2;

constexpr int kCell = 128;  // texels of one icon
constexpr int kGrid = 5;    // cells a side

// Signed distances in a cell's own units: (-1, -1) bottom-left to (1, 1) top-right,
// negative inside the shape.
float circle(vec2 p, float r) { return glm::length(p) - r; }

// `half` is the full half-size including the rounding: the box is shrunk by `round` and the
// distance then grown by it, so rounder corners do not make the shape larger.
float box(vec2 p, vec2 half, float round = 0.f) {
  const vec2 q = glm::abs(p) - half + round;
  return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - round;
}

float capsule(vec2 p, vec2 a, vec2 b, float r) {
  const vec2 pa = p - a, ba = b - a;
  // The fraction of the way from a to b nearest to p, held to the segment so the ends come out
  // round. a and b must differ, or this divides by zero.
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
  return glm::length(pa - ba * h) - r;
}

// Any simple polygon (corners in order).
float polygon(vec2 p, const std::vector<vec2>& v) {
  // Keeps the smallest squared distance to an edge and takes one root at the end. Needs at least
  // one corner, and neighbouring corners must differ.
  float d = glm::dot(p - v[0], p - v[0]);
  float sign = 1.f;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const vec2 e = v[j] - v[i], w = p - v[i];
    const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
    d = std::min(d, glm::dot(b, b));
    // Each edge that a horizontal line from p crosses flips the sign, so an odd count means
    // inside, whichever way round the corners run. Using >= at one end and < at the other counts a
    // shared corner once.
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

// Turns the point clockwise, which makes a shape measured at the result appear turned
// counterclockwise.
vec2 turned(vec2 p, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * p.x + s * p.y, -s * p.x + c * p.y};
}

// Inside only where p is in the shape and outside the hole.
float cut(float shape, float hole) { return std::max(shape, -hole); }

float star(vec2 p, float outer, float inner) {
  std::vector<vec2> corners;
  for (int i = 0; i < 10; ++i) {
    const float a = std::numbers::pi_v<float> / 2.f + float(i) * std::numbers::pi_v<float> / 5.f;
    const float r = i % 2 == 0 ? outer : inner;
    // Moved down by 0.06 to balance the star in its cell: with an outer radius of 0.92 the top
    // point is at 0.86 and the lowest points near -0.80.
    corners.push_back({r * std::cos(a), r * std::sin(a) - 0.06f});
  }
  return polygon(p, corners);
}

float gear(vec2 p) {
  float d = circle(p, 0.58f);
  // Eight teeth 45 degrees apart. Each spans 0.46 to 0.86 from the centre, so it starts inside the
  // 0.58 disc and leaves no gap.
  for (int i = 0; i < 8; ++i)
    d = std::min(d, box(turned(p, float(i) * std::numbers::pi_v<float> / 4.f) - vec2(0.f, 0.66f), {0.14f, 0.2f}, 0.04f));
  return cut(d, circle(p, 0.26f));
}

float lock(vec2 p) {
  const float body = box(p - vec2(0.f, -0.3f), {0.62f, 0.46f}, 0.12f);
  // The cutting box reaches up to y = 0.22, the ring's centre, so only the upper half of the ring
  // is left. The legs carry it down into the body, whose top is at 0.16.
  const float arc = cut(std::abs(circle(p - vec2(0.f, 0.22f), 0.36f)) - 0.11f, box(p - vec2(0.f, -0.28f), {1.f, 0.5f}));
  const float legs = std::min(box(p - vec2(-0.36f, 0.1f), {0.11f, 0.14f}), box(p - vec2(0.36f, 0.1f), {0.11f, 0.14f}));
  const float shackle = std::min(arc, legs);
  const float hole = std::min(circle(p - vec2(0.f, -0.22f), 0.12f), box(p - vec2(0.f, -0.4f), {0.05f, 0.16f}));
  return cut(std::min(body, shackle), hole);
}

float home(vec2 p) {
  const float roof = polygon(p, {{-0.86f, 0.02f}, {0.f, 0.82f}, {0.86f, 0.02f}});
  const float walls = box(p - vec2(0.f, -0.34f), {0.58f, 0.46f});
  return cut(std::min(roof, walls), box(p - vec2(0.f, -0.5f), {0.17f, 0.3f}));
}

float heart(vec2 p) {
  // Two discs over a square turned by 45 degrees.
  const vec2 q = turned(p - vec2(0.f, -0.12f), std::numbers::pi_v<float> / 4.f);
  const float square = box(q, {0.44f, 0.44f}, 0.04f);
  // The discs sit close to the middle of the square's two upper edges, with the square's half-side
  // as radius, so the outline runs on smoothly.
  return std::min({square, circle(p - vec2(-0.31f, 0.2f), 0.44f), circle(p - vec2(0.31f, 0.2f), 0.44f)});
}

float wrench(vec2 p) {
  // A handle across the cell with an open jaw at the top right.
  const vec2 head{0.42f, 0.42f};
  const float handle = capsule(p, {-0.58f, -0.58f}, head, 0.15f);
  const float ring = circle(p - head, 0.36f);
  // The slot is turned 45 degrees clockwise to point along the handle. It runs to 0.5 from the
  // head's centre, past the ring's 0.36, which is what opens the jaw.
  const float jaw = box(turned(p - head, -std::numbers::pi_v<float> / 4.f) - vec2(0.f, 0.2f), {0.13f, 0.3f});
  return cut(std::min(handle, ring), jaw);
}

float video(vec2 p) {
  const float body = box(p - vec2(-0.18f, 0.f), {0.56f, 0.42f}, 0.12f);
  const float lens = polygon(p, {{0.36f, -0.1f}, {0.86f, -0.42f}, {0.86f, 0.42f}, {0.36f, 0.1f}});
  const float play = polygon(p - vec2(-0.2f, 0.f), {{-0.16f, -0.22f}, {-0.16f, 0.22f}, {0.22f, 0.f}});
  return cut(std::min(body, lens), play);
}

float reset(vec2 p) {
  // Three quarters of a ring with an arrow head at its open end.
  const float ring = std::abs(circle(p, 0.58f)) - 0.13f;
  // Covers x and y from 0 to 0.8, the upper right quarter; the ring reaches only 0.71.
  const float gap = box(p - vec2(0.4f, 0.4f), {0.4f, 0.4f});
  const float head = polygon(p, {{0.14f, 0.58f}, {0.62f, 0.96f}, {0.62f, 0.2f}});
  return std::min(cut(ring, gap), head);
}

float shape(Icon icon, vec2 p) {
  switch (icon) {
    // Subtracting from a distance grows the shape by that much and rounds its corners.
    case Icon::Play: return polygon(p, {{-0.48f, -0.72f}, {-0.48f, 0.72f}, {0.76f, 0.f}}) - 0.04f;
    case Icon::Pause: return std::min(box(p - vec2(-0.3f, 0.f), {0.16f, 0.66f}, 0.06f), box(p - vec2(0.3f, 0.f), {0.16f, 0.66f}, 0.06f));
    case Icon::Gear: return gear(p);
    case Icon::ArrowLeft:
      return std::min(polygon(p, {{-0.8f, 0.f}, {-0.1f, 0.66f}, {-0.1f, -0.66f}}), box(p - vec2(0.3f, 0.f), {0.42f, 0.2f}));
    case Icon::ArrowRight:
      return std::min(polygon(p, {{0.8f, 0.f}, {0.1f, -0.66f}, {0.1f, 0.66f}}), box(p - vec2(-0.3f, 0.f), {0.42f, 0.2f}));
    case Icon::Lock: return lock(p);
    case Icon::Close: return std::min(capsule(p, {-0.55f, -0.55f}, {0.55f, 0.55f}, 0.14f), capsule(p, {-0.55f, 0.55f}, {0.55f, -0.55f}, 0.14f));
    case Icon::Star: return star(p, 0.92f, 0.4f);
    case Icon::Check: return std::min(capsule(p, {-0.62f, 0.02f}, {-0.2f, -0.42f}, 0.14f), capsule(p, {-0.2f, -0.42f}, {0.64f, 0.5f}, 0.14f));
    case Icon::Home: return home(p);
    case Icon::Plus: return std::min(box(p, {0.68f, 0.15f}, 0.06f), box(p, {0.15f, 0.68f}, 0.06f));
    // The absolute distance to a circle, less half the line width, gives a ring: here from radius
    // 0.69 to 0.87.
    case Icon::Ring: return std::abs(circle(p, 0.78f)) - 0.09f;
    case Icon::Heart: return heart(p);
    case Icon::Wrench: return wrench(p);
    case Icon::Video: return video(p);
    case Icon::Reset: return reset(p);
    case Icon::ArrowUp:
      return std::min(polygon(p, {{0.f, 0.8f}, {-0.66f, 0.1f}, {0.66f, 0.1f}}), box(p - vec2(0.f, -0.3f), {0.2f, 0.42f}));
    case Icon::Dial: return std::abs(circle(p, 0.74f)) - 0.2f;
    case Icon::ArrowDown:
      return std::min(polygon(p, {{0.f, -0.8f}, {0.66f, -0.1f}, {-0.66f, -0.1f}}), box(p - vec2(0.f, 0.3f), {0.2f, 0.42f}));
    case Icon::None: break;
  }
  // Far enough outside that every texel comes out fully transparent.
  return 1.f;
}

// One icon into the cell of `img` whose top-left texel is (cx, cy).
void paintCell(engine::Image& img, Icon icon, int cx, int cy) {
  const float texel = 2.f / float(kCell - 8);  // a 4-texel margin round each icon
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      // Sampled at texel centres. Image rows run downwards while y runs up, so y is flipped: row 0
      // lies near y = 1.06.
      const vec2 p{(float(x) + 0.5f - kCell / 2.f) * texel, (kCell / 2.f - float(y) - 0.5f) * texel};
      // Distance in texels becomes opacity over a one-texel band: half a texel inside is opaque,
      // the edge itself is half covered, half a texel outside is clear.
      const float coverage = std::clamp(0.5f - shape(icon, p) / texel, 0.f, 1.f);
      img.set(cx + x, cy + y, {255, 255, 255, std::uint8_t(std::lround(coverage * 255.f))});
    }
}

engine::Image makeAtlas() {
  engine::Image img(kCell * kGrid, kCell * kGrid);
  // Cell 0 belongs to Icon::None and is not painted. Dial must stay the last value, or later icons
  // are left out, and the grid has room for numbers up to 24. Dial, number 19, goes to column 4,
  // row 3, at texel (512, 384).
  for (int i = 1; i <= int(Icon::Dial); ++i) paintCell(img, Icon(i), (i % kGrid) * kCell, (i / kGrid) * kCell);
  return img;
}

}  // namespace

const std::shared_ptr<engine::Texture>& IconImage::atlas() {
  static const std::shared_ptr<engine::Texture> picture = std::make_shared<engine::Texture>(makeAtlas());
  return picture;
}

std::shared_ptr<engine::Texture> IconImage::picture(Icon shape) {
  static std::map<Icon, std::shared_ptr<engine::Texture>> made;
  // A reference into the map, so the new picture is stored for later calls by the assignment
  // below.
  std::shared_ptr<engine::Texture>& picture = made[shape];
  if (!picture) {
    engine::Image img(kCell, kCell);
    paintCell(img, shape, 0, 0);
    picture = std::make_shared<engine::Texture>(std::move(img));
  }
  return picture;
}

void IconImage::paint(engine::UiPainter& painter, const engine::RectFrame& frame) const {
  if (icon == Icon::None) return;
  const int i = int(icon);
  // The cell's corner as a fraction of the atlas: Lock, number 6, is column 1, row 1, so it covers
  // 0.2 to 0.4 both ways. The grid arithmetic must match makeAtlas().
  const vec2 cell = vec2(float(i % kGrid), float(i / kGrid)) / float(kGrid);
  painter.rect(frame.min(), frame.max(), paintedColor(), engine::UiQuad::Kind::Picture, atlas().get(), cell,
               cell + 1.f / float(kGrid));
}

}  // namespace game
