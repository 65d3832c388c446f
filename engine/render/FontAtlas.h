#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/Texture.h"
#include "engine/render/UiCanvas.h"

namespace engine {

// A TrueType font rasterised once into a texture of letters (Latin-1: codes 32 to 255),
// for the frame-time overlay and the UI toolkit's labels. It turns UTF-8 text into glyph
// quads in reference units; letters it does not have show as "?".
class FontAtlas {
 public:
  static constexpr int kFirst = 32, kLast = 255;

  // The font shipped with the system's DejaVu package.
  static std::string defaultFontPath(bool monospace = false);
  // Reads and rasterises the font into a square texture of `atlasPixels` a side; an
  // unreadable or damaged file is an error value, and so is a size that does not fit.
  static Result<std::shared_ptr<FontAtlas>> load(const std::string& path, float bakedPixelHeight = 32.f,
                                                 int atlasPixels = 512);

  // Quads for `text` with its top-left at `topLeft`, letters `height` units tall.
  void layout(std::string_view text, glm::vec2 topLeft, float height, glm::vec4 color, std::vector<UiQuad>& out) const;
  // The width `text` takes at that height.
  float measure(std::string_view text, float height) const;
  // From one line's top to the next one's, for letters `height` units tall.
  float lineHeight(float height) const { return height * lineRatio_; }

  const std::shared_ptr<Texture>& texture() const { return texture_; }

 private:
  struct Glyph {
    glm::vec2 uvMin, uvMax;
    glm::vec2 offset;  // from the pen on the baseline to the glyph's top-left, in baked pixels
    glm::vec2 size;    // in baked pixels
    float advance;
  };
  const Glyph& glyph(char32_t code) const;

  std::shared_ptr<Texture> texture_;
  std::array<Glyph, kLast - kFirst + 1> glyphs_{};
  float bakedHeight_ = 32.f;
  float ascent_ = 0.f;  // baked pixels above the baseline
  float lineRatio_ = 1.f;  // line spacing over letter height
};

}  // namespace engine
