#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

// A picture that materials and UI quads sample. It lives in memory, so game code and
// tests use it without a renderer; the renderer uploads it when first drawn and again
// after each change (it watches the version).
class Texture {
 public:
  enum class Filter { Linear, Nearest };

  explicit Texture(Image image, Filter filter = Filter::Linear);

  // A texture of one colour, and a checkerboard of `cells` x `cells` squares (the
  // top-left one in `a`), each square `cellPixels` wide.
  static std::shared_ptr<Texture> solid(glm::u8vec4 colour);
  static std::shared_ptr<Texture> checker(int cells, int cellPixels, glm::u8vec4 a, glm::u8vec4 b,
                                          Filter filter = Filter::Nearest);

  const Image& image() const { return image_; }
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  Filter filter() const { return filter_; }
  // Replaces the pixels (a downloaded picture arriving later, a painted texture).
  void setImage(Image image);
  // The smaller copies a linear texture is drawn from (MipChain.h), made on the first
  // call and kept until the pixels change. Whoever makes a large texture on another
  // thread may call it there, so the renderer need not.
  const std::vector<Image>& mipLevels() const;

  // Unique for the life of the process, so a renderer's cache never confuses two.
  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }

 private:
  Image image_;
  mutable std::vector<Image> mipLevels_;
  mutable bool mipLevelsMade_ = false;
  Filter filter_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
