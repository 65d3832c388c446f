/*
 * Shrinks a picture step by step, each level averaged from the one before: 5 x 3 gives 2 x 1, then
 * 1 x 1. An empty or 1 x 1 picture gives no levels.
 */
#include "engine/render/MipChain.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

Image halved(const Image& from) {
  Image to(std::max(from.width / 2, 1), std::max(from.height / 2, 1));
  const std::size_t stride = std::size_t(from.width) * 4;
  for (int y = 0; y < to.height; ++y) {
    // A side of 1 pixel has no second row or column to take.
    const std::uint8_t* top = from.rgba.data() + std::size_t(2 * y) * stride;
    const std::uint8_t* bottom = from.height > 1 ? top + stride : top;
    std::uint8_t* out = to.rgba.data() + std::size_t(y) * std::size_t(to.width) * 4;
    for (int x = 0; x < to.width; ++x) {
      const std::size_t left = std::size_t(2 * x) * 4, right = from.width > 1 ? left + 4 : left;
      // Adding 2 before dividing by 4 rounds to the nearest value: a sum of 10 gives 3.
      for (std::size_t c = 0; c < 4; ++c)
        out[std::size_t(x) * 4 + c] =
            std::uint8_t((top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c] + 2) / 4);
    }
  }
  return to;
}

}  // namespace

std::vector<Image> makeMipChain(const Image& image) {
  std::vector<Image> levels;
  if (image.empty()) return levels;
  const Image* last = &image;
  while (last->width > 1 || last->height > 1) {
    levels.push_back(halved(*last));
    // Adding a level may move the earlier ones in memory, so the pointer is taken afresh.
    last = &levels.back();
  }
  return levels;
}

}  // namespace engine
