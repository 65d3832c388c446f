/*
 * Decodes bytes into a texture and paints it over the graphic's rectangle.
 */
#include "engine/ui/RawPicture.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/PictureDecoder.h"
#include "engine/ui/RectFrame.h"
#include "engine/ui/UiPainter.h"

namespace engine {

Result<bool> RawPicture::setPictureBytes(std::span<const std::uint8_t> bytes, std::string_view what) {
  auto image = decodePicture(bytes);
  if (!image) {
    const std::string why = "the picture " + std::string(what) + " cannot be shown: " + image.error();
    Log::report(LogLevel::Error, why);
    return Result<bool>::failure(why);
  }
  // Reached only after a successful decode, which is why a failure leaves the old texture showing.
  texture = std::make_shared<Texture>(std::move(image.value()));
  return true;
}

void RawPicture::paint(UiPainter& painter, const RectFrame& frame) const {
  if (!texture) return;
  // The colour is worked out at each paint, so a button's tint change shows without touching the
  // texture.
  painter.rect(frame.min(), frame.max(), paintedColor(), UiQuad::Kind::Picture, texture.get(), uvMin, uvMax);
}

}  // namespace engine
