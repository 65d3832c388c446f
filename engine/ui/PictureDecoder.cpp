#include "engine/ui/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

namespace engine {

Result<Image> decodePicture(std::span<const std::uint8_t> bytes) {
  using R = Result<Image>;
  if (bytes.empty()) return R::failure("no bytes");
  if (bytes.size() > std::size_t(INT32_MAX)) return R::failure("too many bytes for a picture");
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return R::failure(std::string("cannot read the bytes: ") + SDL_GetError());
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  if (!loaded) return R::failure(std::string("not a picture: ") + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return R::failure(std::string("cannot convert the picture: ") + SDL_GetError());
  Image image(rgba->w, rgba->h);
  if (image.empty()) {
    SDL_FreeSurface(rgba);
    return R::failure("the picture has no pixels");
  }
  SDL_LockSurface(rgba);
  const std::size_t row = std::size_t(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.rgba.data() + std::size_t(y) * row, static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch), row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace engine
