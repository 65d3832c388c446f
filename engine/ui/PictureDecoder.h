#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Result.h"
#include "engine/render/Image.h"

namespace engine {

// Limits on a picture from outside bytes: the formats the game's pictures come in, and a
// size that cannot exhaust memory (16 million pixels are 64 MB decoded).
struct PictureLimits {
  static constexpr int kMaxSide = 4096;
  static constexpr std::int64_t kMaxPixels = 16'000'000;
  static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;
};

// What a picture's header says, read before anything is decoded.
struct PictureHeader {
  enum class Format { Png, Jpeg };
  Format format = Format::Png;
  int width = 0;
  int height = 0;
};

// Reads the format and the size from the first bytes of a PNG or JPEG file; any other
// format, a header cut short, or a size past PictureLimits is an error value saying so.
Result<PictureHeader> readPictureHeader(std::span<const std::uint8_t> bytes);

// Turns the bytes of a PNG or JPEG file into pixels. The header is checked first
// (readPictureHeader), so an outsized picture is refused before any memory is taken for it;
// other formats (BMP, GIF, ...) are refused. Bytes that are no picture, or a picture cut
// short, are an error value saying what the decoder found.
Result<Image> decodePicture(std::span<const std::uint8_t> bytes);

}  // namespace engine
