/*
 * Keeps a picture in memory with an id fixed at construction and a version that setImage raises,
 * the pair by which a cache can tell a stale upload. Smaller copies are made on demand and dropped
 * when the pixels change.
 */
#include "engine/render/Texture.h"

#include "engine/render/MipChain.h"

#include <atomic>
#include <utility>

namespace engine {
namespace {
std::uint64_t nextTextureId() {
  // Atomic, so textures made on different threads still get different ids.
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
}  // namespace

Texture::Texture(Image image, Filter filter) : image_(std::move(image)), filter_(filter), id_(nextTextureId()) {}

std::shared_ptr<Texture> Texture::solid(glm::u8vec4 colour) {
  Image img(1, 1);
  img.set(0, 0, colour);
  return std::make_shared<Texture>(std::move(img), Filter::Nearest);
}

std::shared_ptr<Texture> Texture::checker(int cells, int cellPixels, glm::u8vec4 a, glm::u8vec4 b, Filter filter) {
  const int size = cells * cellPixels;
  Image img(size, size);
  // Integer division finds the square: with cellPixels 8, pixel (9, 3) lies in square (1, 0),
  // whose odd sum gives b.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) img.set(x, y, ((x / cellPixels + y / cellPixels) % 2 == 0) ? a : b);
  return std::make_shared<Texture>(std::move(img), filter);
}

void Texture::setImage(Image image) {
  image_ = std::move(image);
  mipLevels_.clear();
  mipLevelsMade_ = false;
  ++version_;
}

const std::vector<Image>& Texture::mipLevels() const {
  // Although const, the first call after a change writes the kept copies without a lock, so two
  // threads must not make it together.
  if (!mipLevelsMade_) {
    mipLevels_ = makeMipChain(image_);
    mipLevelsMade_ = true;
  }
  return mipLevels_;
}

}  // namespace engine
