#pragma once

#include <string>

#include "engine/core/Result.h"
#include "engine/render/Image.h"

namespace engine {

// Writes pictures as PNG files (screenshots).
class PngFile {
 public:
  // Writes `image` to `path`, making missing parent folders; an error value names the
  // path and what went wrong.
  static Result<bool> write(const std::string& path, const Image& image);
};

}  // namespace engine
