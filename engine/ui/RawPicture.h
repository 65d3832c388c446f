#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// A texture shown as it is over its rectangle, tinted by its colour: a picture from
// the network (the menu ad, the more-games tiles). Until it has a texture it paints
// nothing. `uvMin`/`uvMax` pick the part shown ((0, 0) is the picture's top-left).
class RawPicture : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  glm::vec2 uvMin{0.f};
  glm::vec2 uvMax{1.f};

  // Shows a downloaded picture's bytes. Bytes that are no picture are reported, with
  // `what` saying where they came from, and come back as the error; the picture shown
  // before stays.
  Result<bool> setPictureBytes(std::span<const std::uint8_t> bytes, std::string_view what);

  void paint(UiPainter& painter, const RectFrame& frame) const override;
};

}  // namespace engine
