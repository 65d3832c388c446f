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

namespace game {
namespace {

using Colour = glm::u8vec4;

Colour colour(glm::vec4 c) {
  return {std::uint8_t(c.r * 255.f), std::uint8_t(c.g * 255.f), std::uint8_t(c.b * 255.f), 255};
}

// A small drawing surface with the few shapes a course map needs.
class Canvas {
 public:
  Canvas() : image_(TrackPicture::kWidth, TrackPicture::kHeight) {}

  void disc(glm::vec2 c, float r, Colour colour) {
    const int x0 = std::max(0, int(c.x - r - 1)), x1 = std::min(image_.width - 1, int(c.x + r + 1));
    const int y0 = std::max(0, int(c.y - r - 1)), y1 = std::min(image_.height - 1, int(c.y + r + 1));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const float d = glm::length(glm::vec2(float(x) + 0.5f, float(y) + 0.5f) - c);
        blend(x, y, colour, std::clamp(r - d + 0.5f, 0.f, 1.f));
      }
  }
  void ring(glm::vec2 c, float r, float width, Colour colour) {
    const int reach = int(r + width + 1);
    for (int y = int(c.y) - reach; y <= int(c.y) + reach; ++y)
      for (int x = int(c.x) - reach; x <= int(c.x) + reach; ++x) {
        if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) continue;
        const float d = std::abs(glm::length(glm::vec2(float(x) + 0.5f, float(y) + 0.5f) - c) - r);
        blend(x, y, colour, std::clamp(width / 2.f - d + 0.5f, 0.f, 1.f));
      }
  }
  // A rectangle centred on `c`, its long side along `dir`.
  void bar(glm::vec2 c, glm::vec2 dir, float length, float width, Colour colour) {
    const glm::vec2 side(-dir.y, dir.x);
    const int reach = int(std::max(length, width)) + 1;
    for (int y = int(c.y) - reach; y <= int(c.y) + reach; ++y)
      for (int x = int(c.x) - reach; x <= int(c.x) + reach; ++x) {
        if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) continue;
        const glm::vec2 p = glm::vec2(float(x) + 0.5f, float(y) + 0.5f) - c;
        const float along = length / 2.f - std::abs(glm::dot(p, dir)) + 0.5f;
        const float across = width / 2.f - std::abs(glm::dot(p, side)) + 0.5f;
        blend(x, y, colour, std::clamp(std::min(along, across), 0.f, 1.f));
      }
  }
  void fill(Colour a, Colour b, engine::Random& random) {
    for (int y = 0; y < image_.height; ++y)
      for (int x = 0; x < image_.width; ++x) {
        // Mown stripes with a little grain, as a park seen from above.
        const bool stripe = ((x + y / 2) / 24) % 2 == 0;
        Colour c = stripe ? a : b;
        const int grain = random.range(-6, 7);
        for (int k = 0; k < 3; ++k) c[k] = std::uint8_t(std::clamp(int(c[k]) + grain, 0, 255));
        image_.set(x, y, c);
      }
  }
  engine::Image take() { return std::move(image_); }

 private:
  void blend(int x, int y, Colour c, float a) {
    if (a <= 0.f) return;
    Colour under = image_.at(x, y);
    for (int k = 0; k < 3; ++k) under[k] = std::uint8_t(float(under[k]) + (float(c[k]) - float(under[k])) * a);
    under.a = 255;
    image_.set(x, y, under);
  }
  engine::Image image_;
};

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
    const glm::vec2 p0 = keys[i == 0 ? 0 : i - 1], p3 = keys[std::min(i + 2, keys.size() - 1)];
    for (int s = 0; s < 40; ++s) line.push_back(catmullRom(p0, keys[i], keys[i + 1], p3, float(s) / 40.f));
  }
  line.push_back(keys.back());
  return line;
}

glm::vec2 directionAt(const std::vector<glm::vec2>& line, std::size_t i) {
  const glm::vec2 d = line[std::min(i + 1, line.size() - 1)] - line[i == 0 ? 0 : i - 1];
  return glm::length(d) > 0.f ? glm::normalize(d) : glm::vec2(1.f, 0.f);
}

engine::Image draw(int level) {
  engine::Random random(std::uint64_t(level) * 7919u + 17u);
  Canvas canvas;
  canvas.fill(colour(look::rgb(0x5DBB4A)), colour(look::rgb(0x56B044)), random);
  const std::vector<glm::vec2> line = trackLine(random);

  // Sand and trees away from the track.
  const auto nearTrack = [&](glm::vec2 p, float margin) {
    return std::any_of(line.begin(), line.end(), [&](glm::vec2 q) { return glm::length(p - q) < margin; });
  };
  for (int i = 0; i < 3; ++i) {
    const glm::vec2 p{random.range(20.f, 364.f), random.range(20.f, 196.f)};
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
  for (const glm::vec2 p : line) canvas.disc(p, 10.f, colour(look::rgb(0x3A3D42)));
  for (std::size_t i = 0; i < line.size(); ++i)
    if ((i / 5) % 2 == 0) canvas.disc(line[i], 1.2f, colour(look::rgb(0xF2F2F2)));

  // Stunt pieces along it, more of them on later levels.
  const int pieces = 3 + level / 2;
  for (int k = 0; k < pieces; ++k) {
    const std::size_t i = std::size_t(float(line.size()) * (0.14f + 0.72f * float(k) / float(std::max(1, pieces - 1))));
    const glm::vec2 p = line[i], dir = directionAt(line, i);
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
  auto& picture = made[level];
  if (!picture) picture = std::make_shared<engine::Texture>(draw(level));
  return picture;
}

}  // namespace game
