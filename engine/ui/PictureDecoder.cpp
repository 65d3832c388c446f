/*
 * Turns PNG or JPEG bytes into RGBA pixels in two stages. A small parser first finds the format
 * and size in the header and applies the limits; only then does SDL_image decode, using the
 * decoder for that format. The decoded size must agree with the header, so the limits checked
 * early also hold for the pixels copied out. Each failure comes back as an error value, and SDL
 * objects are released on the way.
 */
#include "engine/ui/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {
namespace {

using Bytes = std::span<const std::uint8_t>;

// The caller must have checked that at + n stays within b, and n may be at most 4 to fit the
// result. The bytes 00 00 05 00 read as 1280.
std::uint32_t bigEndian(Bytes b, std::size_t at, std::size_t n) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < n; ++i) v = (v << 8) | b[at + i];
  return v;
}

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// PNG: the signature, then the IHDR chunk (length 13) with width and height.
Result<PictureHeader> pngHeader(Bytes b) {
  using R = Result<PictureHeader>;
  // The 8 signature bytes are followed by the chunk length at 8, its type at 12, the width at 16
  // and the height at 20, hence at least 24 bytes.
  if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0 || bigEndian(b, 8, 4) != 13)
    return R::failure("a PNG picture without its header (IHDR)");
  const std::uint32_t w = bigEndian(b, 16, 4), h = bigEndian(b, 20, 4);
  // Above 2^31 the value is no PNG size at all; clamp so the limit check below reports it.
  return PictureHeader{PictureHeader::Format::Png, int(std::min<std::uint32_t>(w, INT32_MAX)),
                       int(std::min<std::uint32_t>(h, INT32_MAX))};
}

// JPEG: markers after the start of image, up to the frame header (SOFn) with the size.
Result<PictureHeader> jpegHeader(Bytes b) {
  using R = Result<PictureHeader>;
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return R::failure("a JPEG picture whose markers are broken");
    const std::uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      // Moving one byte makes the second 0xFF the possible start of the next marker.
      ++at;
      continue;
    }
    // Markers without a length: restarts, start and end of image, TEM.
    if ((marker >= 0xD0 && marker <= 0xD9) || marker == 0x01) {
      at += 2;
      continue;
    }
    const std::size_t length = bigEndian(b, at + 2, 2);
    if (length < 2) return R::failure("a JPEG picture whose markers are broken");
    // C4, C8 and CC lie in the same range but are not frame headers, so they are skipped by their
    // length like other segments.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // The loop only guarantees 4 bytes. The size ends 9 bytes past the marker's start: marker 2,
      // length 2, precision 1, height 2, width 2.
      if (length < 7 || at + 9 > b.size()) break;
      return PictureHeader{PictureHeader::Format::Jpeg, int(bigEndian(b, at + 7, 2)), int(bigEndian(b, at + 5, 2))};
    }
    if (marker == 0xDA) break;  // image data before any frame header
    // The length counts its own two bytes but not the marker's: a segment at 2 with length 16 is
    // followed by one at 20.
    at += 2 + length;
  }
  return R::failure("a JPEG picture without its frame header (SOF)");
}

}  // namespace

Result<PictureHeader> readPictureHeader(Bytes b) {
  using R = Result<PictureHeader>;
  Result<PictureHeader> header = R::failure("");
  if (b.size() >= 8 && std::memcmp(b.data(), kPngSignature, 8) == 0)
    header = pngHeader(b);
  else if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF)
    header = jpegHeader(b);
  else
    return R::failure("not a PNG or JPEG picture");
  if (!header) return header;
  const int w = header->width, h = header->height;
  const std::string size = std::to_string(w) + " x " + std::to_string(h);
  if (w <= 0 || h <= 0) return R::failure("a picture of " + size + " pixels has no pixels");
  // The product is taken in 64 bits. Both limits matter: 4096 x 4096 passes the side limit but is
  // 16,777,216 pixels and refused, while 4000 x 4000 just fits.
  if (w > PictureLimits::kMaxSide || h > PictureLimits::kMaxSide || std::int64_t(w) * h > PictureLimits::kMaxPixels)
    return R::failure("a picture of " + size + " pixels is larger than allowed (" +
                      std::to_string(PictureLimits::kMaxSide) + " on a side, 16 million pixels)");
  return header;
}

Result<Image> decodePicture(Bytes bytes) {
  using R = Result<Image>;
  if (bytes.empty()) return R::failure("no bytes");
  if (bytes.size() > PictureLimits::kMaxBytes) return R::failure("too many bytes for a picture");
  auto header = readPictureHeader(bytes);
  if (!header) return R::failure(header.error());
  // The size limit above keeps the cast to int lossless. SDL reads the caller's memory in place,
  // so bytes must stay alive until the close.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return R::failure(std::string("cannot read the bytes: ") + SDL_GetError());
  // Only the decoder of the format the header named: no other format gets a say.
  SDL_Surface* loaded = header->format == PictureHeader::Format::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
  SDL_RWclose(rw);
  if (!loaded) return R::failure(std::string("not a picture: ") + IMG_GetError());
  if (loaded->w != header->width || loaded->h != header->height) {
    SDL_FreeSurface(loaded);
    return R::failure("the picture's pixels do not match its header");
  }
  // RGBA32 means the byte order R, G, B, A on any machine, whatever layout the decoder chose.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return R::failure(std::string("cannot convert the picture: ") + SDL_GetError());
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  const std::size_t row = std::size_t(rgba->w) * 4;
  // Rows are copied one at a time because SDL may pad them, making pitch larger than width times
  // 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.rgba.data() + std::size_t(y) * row,
                static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch), row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace engine
