#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Result.h"
#include "engine/render/Image.h"

namespace engine {

// Turns the bytes of a picture file (PNG, JPEG, and what else SDL2_image reads) into
// pixels. Bytes that are no picture, or a picture cut short, are an error value saying
// what the decoder found.
Result<Image> decodePicture(std::span<const std::uint8_t> bytes);

}  // namespace engine
