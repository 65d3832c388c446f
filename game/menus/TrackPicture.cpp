/*
 * Supplies one picture per level, drawn once and then kept. CourseMap draws a level whose course
 * file loads; otherwise draw makes up a track from the level's number. That drawing goes from back
 * to front on one canvas: ground, sand and trees, road, stunt pieces, then start and finish. One
 * generator seeded from the level feeds the random choices in turn, so a level's picture comes out
 * the same again, and an added or moved random call changes what follows it.
 */
#include "game/menus/TrackPicture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "game/common/Look.h"
#include "game/level/CourseFile.h"
#include "game/menus/CourseMap.h"
#include "game/menus/MapCanvas.h"

namespace game {
namespace {

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the curve between them.
glm::vec2 catmullRom(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                 (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

// The track's centre line, evenly sampled, from the start at the left to the finish at the right.
std::vector<glm::vec2> trackLine(engine::Random& random) {
  const float w = float(TrackPicture::kWidth), h = float(TrackPicture::kHeight);
  std::vector<glm::vec2> keys;
  constexpr int kKeys = 7;
  for (int i = 0; i < kKeys; ++i) {
    const float x = w * (0.08f + 0.84f * float(i) / float(kKeys - 1));
    keys.push_back({x, h * random.range(0.22f, 0.78f)});
  }
  std::vector<glm::vec2> line;
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    // The first and last segments lack an outer neighbour, so the end key is used twice there.
    const glm::vec2 p0 = keys[i == 0 ? 0 : i - 1], p3 = keys[std::min(i + 2, keys.size() - 1)];
    // Stops at t = 39/40, because t = 1 is the next segment's first point; the last key is added
    // after the loop. Six segments give 6 * 40 + 1 = 241 points.
    for (int s = 0; s < 40; ++s) line.push_back(catmullRom(p0, keys[i], keys[i + 1], p3, float(s) / 40.f));
  }
  line.push_back(keys.back());
  return line;
}

// Measured between the neighbours of point i, or from one side at the ends. Points that coincide
// give (1, 0), since a zero vector cannot be normalised. The line must not be empty.
glm::vec2 directionAt(const std::vector<glm::vec2>& line, std::size_t i) {
  const glm::vec2 d = line[std::min(i + 1, line.size() - 1)] - line[i == 0 ? 0 : i - 1];
  return glm::length(d) > 0.f ? glm::normalize(d) : glm::vec2(1.f, 0.f);
}

engine::Image draw(int level) {
  engine::Random random(std::uint64_t(level) * 7919u + 17u);
  MapCanvas canvas(TrackPicture::kWidth, TrackPicture::kHeight);
  canvas.fill(colour(look::rgb(0x5DBB4A)), colour(look::rgb(0x56B044)), random);
  const std::vector<glm::vec2> line = trackLine(random);

  // Sand and trees away from the track.
  const auto nearTrack = [&](glm::vec2 p, float margin) {
    return std::any_of(line.begin(), line.end(), [&](glm::vec2 q) { return glm::length(p - q) < margin; });
  };
  for (int i = 0; i < 3; ++i) {
    const glm::vec2 p{random.range(20.f, 364.f), random.range(20.f, 196.f)};
    // The margin of 34 exceeds the largest sand disc, 20, plus the road's 12, so sand stays off
    // the track.
    if (!nearTrack(p, 34.f)) canvas.disc(p, random.range(12.f, 20.f), colour(look::rgb(0xE6C98A)));
  }
  for (int i = 0; i < 40; ++i) {
    const glm::vec2 p{random.range(6.f, 378.f), random.range(6.f, 210.f)};
    if (nearTrack(p, 22.f)) continue;
    const float r = random.range(5.f, 9.f);
    canvas.disc(p + glm::vec2(2.f, 2.f), r, {40, 90, 35, 255});  // its shadow
    canvas.disc(p, r, colour(look::rgb(0x3F8F35)));
    canvas.disc(p - glm::vec2(r * 0.3f), r * 0.45f, {110, 190, 90, 255});
  }

  // The track: a white edge, the asphalt, a dashed middle line.
  for (const glm::vec2 p : line) canvas.disc(p, 12.f, colour(look::rgb(0xF2F2F2)));
  // A second pass over the whole line: in a single loop each white disc would cover asphalt
  // already painted. Radius 12 against 10 leaves an edge of 2.
  for (const glm::vec2 p : line) canvas.disc(p, 10.f, colour(look::rgb(0x3A3D42)));
  for (std::size_t i = 0; i < line.size(); ++i)
    if ((i / 5) % 2 == 0) canvas.disc(line[i], 1.2f, colour(look::rgb(0xF2F2F2)));

  // Stunt pieces along it, more of them on later levels.
  const int pieces = 3 + level / 2;
  for (int k = 0; k < pieces; ++k) {
    // Spreads the pieces over 14% to 86% of the line: 3 pieces on 241 points land on points 33,
    // 120 and 207.
    const std::size_t i = std::size_t(float(line.size()) * (0.14f + 0.72f * float(k) / float(std::max(1, pieces - 1))));
    const glm::vec2 p = line[i], dir = directionAt(line, i);
    // Adding the level shifts the sequence: level 1 opens with a ring, level 3 with a ramp.
    switch ((k + level) % 3) {
      case 0:  // a ramp with its stripe
        canvas.bar(p, dir, 18.f, 18.f, colour(look::kOrange));
        canvas.bar(p, dir, 18.f, 5.f, colour(look::kWhite));
        break;
      case 1:  // a ring to fly through
        canvas.ring(p, 9.f, 3.f, colour(look::kRed));
        break;
      default:  // a wall of bricks across the track
        canvas.bar(p, glm::vec2(-dir.y, dir.x), 22.f, 6.f, colour(look::rgb(0xB07A3C)));
        break;
    }
  }

  // The start (a cyan pad) and the finish (a checkered line under a green arch).
  canvas.disc(line.front(), 7.f, colour(look::kCyan));
  const glm::vec2 end = line.back(), dir = directionAt(line, line.size() - 1), side(-dir.y, dir.x);
  for (int c = -3; c <= 3; ++c)
    for (int r = 0; r < 2; ++r)
      canvas.bar(end + side * (float(c) * 3.4f) + dir * (float(r) * 3.4f), dir, 3.4f, 3.4f,
                 (c + r) % 2 == 0 ? Colour{20, 20, 20, 255} : Colour{245, 245, 245, 255});
  canvas.bar(end + side * 13.f, dir, 5.f, 4.f, colour(look::kGreen));
  canvas.bar(end - side * 13.f, dir, 5.f, 4.f, colour(look::kGreen));
  return canvas.take();
}

}  // namespace

std::shared_ptr<engine::Texture> TrackPicture::of(int level) {
  static std::map<int, std::shared_ptr<engine::Texture>> made;
  // The lookup adds an empty entry for a new level; the reference stays valid while it is filled,
  // as std::map does not move its entries.
  auto& picture = made[level];
  if (picture) return picture;
  const auto course = CourseFile::load(CourseFile::pathOf(level));  // a refused file is reported
  picture = std::make_shared<engine::Texture>(course ? CourseMap::draw(course.value(), kWidth, kHeight) : draw(level));
  return picture;
}

}  // namespace game
