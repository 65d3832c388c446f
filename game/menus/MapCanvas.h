/*
 * Paints simple shapes into an image on the CPU, one pixel at a time. The shapes measure how far
 * each pixel's centre lies inside their edge, turn that into a coverage from 0 to 1 and mix their
 * colour in through blend. Later shapes cover earlier ones, so the background comes first and
 * take() last.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Random.h"
#include "engine/render/Image.h"

namespace game {

using Colour = glm::u8vec4;

// Expects channels from 0 to 1 and cuts off fractions, so 0.5 becomes 127. The alpha passed in is
// ignored.
inline Colour colour(glm::vec4 c) {
  return {std::uint8_t(c.r * 255.f), std::uint8_t(c.g * 255.f), std::uint8_t(c.b * 255.f), 255};
}

// A small drawing surface with the few shapes a course map needs (antialiased discs, rings
// and turned rectangles over a striped lawn), for the level selection's pictures.
class MapCanvas {
 public:
  MapCanvas(int width, int height) : image_(width, height) {}

  // Coverage falls from 1 to 0 across one pixel at the rim: with r = 10, a centre 9.5 away is
  // fully covered, one 10 away half, one 10.5 away not at all.
  void disc(glm::vec2 c, float r, Colour colour) {
    const int x0 = std::max(0, int(c.x - r - 1)), x1 = std::min(image_.width - 1, int(c.x + r + 1));
    const int y0 = std::max(0, int(c.y - r - 1)), y1 = std::min(image_.height - 1, int(c.y + r + 1));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const float d = glm::length(glm::vec2(float(x) + 0.5f, float(y) + 0.5f) - c);
        blend(x, y, colour, std::clamp(r - d + 0.5f, 0.f, 1.f));
      }
  }
  // `r` is the middle of the band, with half of `width` on either side.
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
    // `dir` must have length 1, since the dot products below are used as distances in pixels.
    const glm::vec2 side(-dir.y, dir.x);
    // Half the diagonal is shorter than the longer side, so this square holds the rectangle at any
    // angle.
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
  // Overwrites every pixel without blending, so it has to run before any shape. Stripes are 24
  // pixels wide and shift by one pixel every two rows, which slants them.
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
  // Moves the image out, so the canvas is not to be drawn on afterwards.
  engine::Image take() { return std::move(image_); }

 private:
  // Does no bounds check; the shapes keep x and y inside the image. A colour's own alpha plays no
  // part, only the coverage `a` does.
  void blend(int x, int y, Colour c, float a) {
    if (a <= 0.f) return;
    Colour under = image_.at(x, y);
    for (int k = 0; k < 3; ++k) under[k] = std::uint8_t(float(under[k]) + (float(c[k]) - float(under[k])) * a);
    under.a = 255;
    image_.set(x, y, under);
  }
  engine::Image image_;
};

}  // namespace game
