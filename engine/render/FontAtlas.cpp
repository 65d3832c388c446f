/*
 * Bakes a font's letters into one texture and turns UTF-8 text into textured quads. load() does
 * all the file reading and rasterising and keeps the metrics in pixels at the baked height.
 * layout() and measure() then only scale those stored numbers by the requested height over the
 * baked one, so one atlas serves every text size.
 */
#include "engine/render/FontAtlas.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

#include "engine/core/Utf8.h"

namespace engine {
namespace {
constexpr int kPadding = 3;  // texels between letters in the atlas
}  // namespace

std::string FontAtlas::defaultFontPath(bool monospace) {
  return monospace ? "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
                   : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

Result<std::shared_ptr<FontAtlas>> FontAtlas::load(const std::string& path, float bakedPixelHeight, int atlasPixels) {
  using R = Result<std::shared_ptr<FontAtlas>>;
  std::ifstream in(path, std::ios::binary);
  if (!in) return R::failure("cannot read the font \"" + path + "\"");
  const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  // stb_truetype does not check its reads against the buffer's length, so a file too short for the
  // 12-byte font header is turned away before the library looks at it.
  if (data.size() < 12 || stbtt_GetFontOffsetForIndex(data.data(), 0) < 0 || !stbtt_InitFont(&info, data.data(), 0))
    return R::failure("\"" + path + "\" is not a TrueType font");

  // Checked before the buffers are sized from it: the coverage takes one byte a texel and the
  // image four, so 8192 a side already means 64 MiB plus 256 MiB.
  if (atlasPixels <= 0 || atlasPixels > 8192) return R::failure("an atlas of " + std::to_string(atlasPixels) + " pixels a side");
  std::vector<unsigned char> coverage(std::size_t(atlasPixels) * std::size_t(atlasPixels));
  std::vector<stbtt_packedchar> packed(kLast - kFirst + 1);
  // Letters are kept kPadding texels apart, so drawing one smaller than it was baked
  // (the texture is filtered) never picks up a neighbour's edge.
  stbtt_pack_context pack;
  // The stride of 0 tells stb the rows are tightly packed, which the copy into the image below
  // relies on.
  bool fits = stbtt_PackBegin(&pack, coverage.data(), atlasPixels, atlasPixels, 0, kPadding, nullptr) != 0;
  if (fits) {
    fits = stbtt_PackFontRange(&pack, data.data(), 0, bakedPixelHeight, kFirst, int(packed.size()), packed.data()) != 0;
    stbtt_PackEnd(&pack);
  }
  if (!fits) return R::failure("the font \"" + path + "\" does not fit its atlas at that size");

  auto atlas = std::make_shared<FontAtlas>();
  atlas->bakedHeight_ = bakedPixelHeight;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  atlas->ascent_ = float(ascent) * stbtt_ScaleForPixelHeight(&info, bakedPixelHeight);
  // Descent is negative below the baseline, so ascent - descent is the full letter height. With
  // ascent 1900, descent -500 and gap 240 the ratio is 2640 / 2400 = 1.1. A font without a
  // positive height keeps the default of 1.
  if (ascent > descent) atlas->lineRatio_ = float(ascent - descent + gap) / float(ascent - descent);

  Image img(atlasPixels, atlasPixels);
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    // White everywhere with the coverage in alpha, so a quad's colour alone decides the colour of
    // the text.
    img.rgba[i * 4] = img.rgba[i * 4 + 1] = img.rgba[i * 4 + 2] = 255;
    img.rgba[i * 4 + 3] = coverage[i];
  }
  atlas->texture_ = std::make_shared<Texture>(std::move(img), Texture::Filter::Linear);
  const float inv = 1.f / float(atlasPixels);
  for (std::size_t i = 0; i < packed.size(); ++i) {
    const stbtt_packedchar& b = packed[i];
    atlas->glyphs_[i] = Glyph{{float(b.x0) * inv, float(b.y0) * inv},
                              {float(b.x1) * inv, float(b.y1) * inv},
                              {b.xoff, b.yoff},
                              {float(b.x1 - b.x0), float(b.y1 - b.y0)},
                              b.xadvance};
  }
  return atlas;
}

const FontAtlas::Glyph& FontAtlas::glyph(char32_t code) const {
  // Both ends are tested before the subtraction, so the index stays inside glyphs_: 'A' (65) gives
  // 33, and a code above 255 becomes '?' at 31.
  if (code < char32_t(kFirst) || code > char32_t(kLast)) code = U'?';
  return glyphs_[std::size_t(code - kFirst)];
}

void FontAtlas::layout(std::string_view text, glm::vec2 topLeft, float height, glm::vec4 color,
                       std::vector<UiQuad>& out) const {
  const float s = height / bakedHeight_;
  // Glyph offsets are measured from the baseline, so the pen starts one scaled ascent below the
  // requested top.
  glm::vec2 pen(topLeft.x, topLeft.y + ascent_ * s);
  for (std::size_t i = 0; i < text.size();) {
    // utf8::next moves i past the character it reads; the loop has no other step.
    const Glyph& g = glyph(utf8::next(text, i));
    // A letter without ink, such as a space, adds no quad but still moves the pen.
    if (g.size.x > 0 && g.size.y > 0) {
      UiQuad q;
      q.kind = UiQuad::Kind::Glyph;
      q.min = pen + g.offset * s;
      q.max = q.min + g.size * s;
      q.color = color;
      // A plain pointer: the atlas's texture must outlive the quads.
      q.texture = texture_.get();
      q.uvMin = g.uvMin;
      q.uvMax = g.uvMax;
      out.push_back(q);
    }
    pen.x += g.advance * s;
  }
}

// Sums the same advances as layout() and scales once at the end, so the width is where layout's
// pen would stop.
float FontAtlas::measure(std::string_view text, float height) const {
  float w = 0.f;
  for (std::size_t i = 0; i < text.size();) w += glyph(utf8::next(text, i)).advance;
  return w * height / bakedHeight_;
}

}  // namespace engine
