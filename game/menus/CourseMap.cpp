/*
 * Draws a course as a small map seen from above. MapView first fits the road, the finish and the
 * start into the picture, and the drawing helpers then turn each piece's pose and size into pixels
 * through it. Later shapes cover earlier ones, so the order of the passes in CourseMap::draw
 * decides what stays visible.
 */
#include "game/menus/CourseMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Euler.h"
#include "game/common/Look.h"
#include "game/level/CourseFile.h"
#include "game/level/CourseTags.h"
#include "game/menus/MapCanvas.h"

namespace game {

namespace {

using glm::vec2;
using glm::vec3;

// From the course's ground plan (x, z) to the picture, the course's long side across it.
class MapView {
 public:
  MapView(const CourseFile& course, int width, int height) {
    // The limits start inside out, so the first point taken sets both.
    vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    const auto take = [&](vec3 p) {
      lo = glm::min(lo, vec2(p.x, p.z));
      hi = glm::max(hi, vec2(p.x, p.z));
    };
    // The start is always taken, so the limits hold real numbers even for a course without pieces.
    take(course.spawn.position);
    // Other kinds do not widen the frame, so scenery far from the road cannot shrink the map.
    for (const CoursePiece& p : course.pieces)
      if (p.kind == PieceKind::road || p.kind == PieceKind::finish) take(p.pose.position);
    // At least one metre each way, so that a course with a single point or a dead straight one
    // does not divide by zero below.
    const vec2 span = glm::max(hi - lo, vec2(1.f));
    turned_ = span.y > span.x;  // courses run mostly along z: z then goes across
    const vec2 extent = turned_ ? vec2(span.y, span.x) : span;
    const float margin = 22.f;
    // The tighter side decides. A course 40 m in x and 400 m in z is turned; on an 844 by 244
    // picture that allows 800 / 400 = 2 and 200 / 40 = 5 pixels per metre, so 2 is used.
    scale_ = std::min((float(width) - 2.f * margin) / extent.x, (float(height) - 2.f * margin) / extent.y);
    // The flip is worked out last because point() reads the scale, both centres and the turn;
    // flip_ still has its initial 1 at that moment.
    middle_ = (lo + hi) * 0.5f;
    centre_ = vec2(float(width), float(height)) * 0.5f;
    // The start on the left.
    flip_ = point(course.spawn.position).x > centre_.x ? -1.f : 1.f;
  }

  vec2 point(vec3 p) const {
    const vec2 d = vec2(p.x, p.z) - middle_;
    const vec2 across = turned_ ? vec2(d.y, d.x) : vec2(d.x, -d.y);
    // The flip mirrors the picture's horizontal axis only.
    return centre_ + across * scale_ * vec2(flip_, 1.f);
  }
  // The picture's direction of a piece's forward axis.
  vec2 forward(const CoursePiece& p) const {
    // Sends two points a metre apart through point(), so the turn and the flip are already in the
    // result. An axis pointing straight up or down has no length on the map and falls back to (1,
    // 0).
    const vec3 f = engine::quatFromEuler(p.pose.rotation) * vec3(0.f, 0.f, 1.f);
    const vec2 d = point(p.pose.position + f) - point(p.pose.position);
    return glm::length(d) > 0.f ? glm::normalize(d) : vec2(1.f, 0.f);
  }
  float metres(float m) const { return m * scale_; }

 private:
  vec2 middle_{0.f}, centre_{0.f};
  float scale_ = 1.f, flip_ = 1.f;
  bool turned_ = false;
};

Colour ofMaterial(const std::string& m) {
  if (m == "danger" || m == "red") return colour(look::kRed);
  if (m == "stunt" || m == "orange") return colour(look::kOrange);
  if (m == "wood" || m == "brick") return colour(look::rgb(0xB07A3C));
  if (m == "metal" || m == "darkMetal") return colour(look::rgb(0x8A929C));
  if (m == "gold") return colour(look::kGold);
  if (m == "dirt") return colour(look::rgb(0xC8955A));
  if (m == "sand") return colour(look::rgb(0xE6C98A));
  // Any other material gets the same dark grey as the road surface.
  return colour(look::rgb(0x3A3D42));
}

bool shapeIs(const CoursePiece& p, std::string_view shape) {
  ContentFields f = p.settings.fields();
  // Box is the shape assumed when the settings name none.
  std::string s = "Box";
  f.read("shape", s);
  return s == shape;
}

void drawGround(MapCanvas& c, const MapView& v, const CoursePiece& p) {
  if (p.kind != PieceKind::decoration) return;
  const vec2 at = v.point(p.pose.position);
  if (p.name == "TreeCrown") {
    // At least 2 pixels, so that crowns stay visible on a long course.
    const float r = std::max(2.f, v.metres(p.size.x * 0.5f));
    c.disc(at + vec2(1.5f), r, {40, 90, 35, 255});
    c.disc(at, r, colour(look::rgb(0x3F8F35)));
    c.disc(at - vec2(r * 0.3f), r * 0.45f, {110, 190, 90, 255});
  }
}

void drawTrack(MapCanvas& c, const MapView& v, const CoursePiece& p, bool edge) {
  const vec2 at = v.point(p.pose.position);
  // The 2 pixels are added to the full width, which leaves a rim of 1 on each side; corner discs
  // add 1 to the radius to match.
  const float grow = edge ? 2.f : 0.f;
  const Colour tone = edge ? colour(look::kWhite) : colour(look::rgb(0x3A3D42));
  if (p.kind == PieceKind::road)
    c.bar(at, v.forward(p), v.metres(p.size.z) + grow, std::max(3.f, v.metres(p.size.x)) + grow, tone);
  else if (p.kind == PieceKind::decoration && p.name.rfind("Corner", 0) == 0)
    c.disc(at, v.metres(p.size.x * 0.5f) + grow * 0.5f, tone);
}

void drawPiece(MapCanvas& c, const MapView& v, const CoursePiece& p) {
  // The side is the direction turned by a quarter: (1, 0) gives (0, 1).
  const vec2 at = v.point(p.pose.position), dir = v.forward(p), side(-dir.y, dir.x);
  const float r = std::max(2.f, v.metres(std::max(p.size.x, p.size.z) * 0.5f));
  switch (p.kind) {
    case PieceKind::ramp:
      c.bar(at, dir, v.metres(p.size.z) + 2.f, v.metres(p.size.x) + 2.f, colour(look::kOrange));
      c.bar(at, dir, v.metres(p.size.z) + 2.f, std::max(1.5f, v.metres(p.size.x) * 0.3f), colour(look::kWhite));
      break;
    case PieceKind::ring:
      c.ring(at, std::max(4.f, r), 2.f, colour(look::kRed));
      break;
    case PieceKind::wall: {
      ContentFields f = p.settings.fields();
      int rows = 10;
      f.read("Rows", rows);
      const float length = v.metres(p.size.x * float(rows));
      // The wall's pose is at one end, so the bar's centre is moved half its length along the
      // side: 10 rows of 2 m make 20 m, centred 10 m along.
      c.bar(at + side * (length * 0.5f), side, length, 4.f, colour(look::rgb(0xB07A3C)));
      break;
    }
    case PieceKind::platform:
      c.bar(at, dir, v.metres(p.size.z), v.metres(p.size.x), colour(look::rgb(0x8A929C)));
      break;
    case PieceKind::box:
      c.bar(at, dir, std::max(3.f, v.metres(p.size.z)), std::max(3.f, v.metres(p.size.x)),
            p.tag == tags::kMakeKinematicfalse ? colour(look::kRed) : colour(look::rgb(0xB07A3C)));
      break;
    case PieceKind::pendulum:
    case PieceKind::ball:
      c.disc(at, std::max(2.5f, r), colour(look::kRed));
      break;
    case PieceKind::star:
      c.disc(at, 3.5f, {120, 80, 0, 255});
      c.disc(at, 2.6f, colour(look::kGold));
      break;
    case PieceKind::savePoint:
      c.bar(at, side, v.metres(p.size.x), 3.f, colour(look::kCyan));
      break;
    // A 4 by 4 piece just reaches the least area of 16. Corners are left out because drawTrack has
    // already drawn them.
    case PieceKind::decoration:
      // Turntables, danger zones and the like: flat pieces big enough to see.
      if (p.size.y < 0.5f && p.size.x * p.size.z >= 16.f && p.name.rfind("Corner", 0) != 0 && p.name != "LaneMark") {
        if (shapeIs(p, "Cylinder"))
          c.disc(at, r, ofMaterial(p.material));
        else
          c.bar(at, dir, v.metres(p.size.z), v.metres(p.size.x), ofMaterial(p.material));
      }
      break;
    default:
      break;
  }
}

void drawFinish(MapCanvas& c, const MapView& v, const CoursePiece& p) {
  const vec2 at = v.point(p.pose.position), dir = v.forward(p), side(-dir.y, dir.x);
  // Seven cells span the width, but none is under 2 pixels, so a finish narrower than 14 pixels is
  // drawn wider than it is.
  const float cell = std::max(2.f, v.metres(p.size.x) / 7.f);
  for (int k = -3; k <= 3; ++k)
    for (int r = 0; r < 2; ++r)
      c.bar(at + side * (float(k) * cell) + dir * (float(r) * cell), dir, cell, cell,
            (k + r) % 2 == 0 ? Colour{20, 20, 20, 255} : Colour{245, 245, 245, 255});
  // The chequers end 3.5 cells from the middle, so posts centred at 4.2 stand just outside them.
  c.bar(at + side * (cell * 4.2f), dir, 4.f, 4.f, colour(look::kGreen));
  c.bar(at - side * (cell * 4.2f), dir, 4.f, 4.f, colour(look::kGreen));
}

}  // namespace

engine::Image CourseMap::draw(const CourseFile& course, int width, int height) {
  MapCanvas canvas(width, height);
  // Seeded from the course's file name, so redrawing a course repeats its grain instead of making
  // it flicker.
  engine::Random grain(std::hash<std::string>{}(course.file));
  canvas.fill(colour(look::rgb(0x5DBB4A)), colour(look::rgb(0x56B044)), grain);
  const MapView view(course, width, height);
  for (const CoursePiece& p : course.pieces) drawGround(canvas, view, p);
  // The white edges of the whole track go down before any dark surface; done piece by piece, each
  // rim would cut across the neighbour drawn before it.
  for (const bool edge : {true, false})
    for (const CoursePiece& p : course.pieces) drawTrack(canvas, view, p, edge);
  for (const CoursePiece& p : course.pieces) drawPiece(canvas, view, p);
  for (const CoursePiece& p : course.pieces)
    if (p.kind == PieceKind::finish) drawFinish(canvas, view, p);
  // Drawn last, so that no piece can hide the start.
  canvas.disc(view.point(course.spawn.position), 5.f, colour(look::kCyan));
  return canvas.take();
}

}  // namespace game
