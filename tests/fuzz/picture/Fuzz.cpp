// Pictures from random bytes (downloads): only PNG and JPEG of a sane size are decoded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/ui/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  auto header = engine::readPictureHeader(bytes);
  auto image = engine::decodePicture(bytes);
  if (image) {
    // A decoded picture is within the limits and as large as its header said.
    if (!header || image->width != header->width || image->height != header->height) std::abort();
    if (image->width > engine::PictureLimits::kMaxSide || image->height > engine::PictureLimits::kMaxSide)
      std::abort();
    if (image->rgba.size() != std::size_t(image->width) * std::size_t(image->height) * 4) std::abort();
  }
  return 0;
}
