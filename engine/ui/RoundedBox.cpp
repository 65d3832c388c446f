#include "engine/ui/RoundedBox.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/RectFrame.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

constexpr int kDisc = 256;  // texels across one disc: smooth up to a radius of about 128 px

float smoothstep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
  return t * t * (3.f - 2.f * t);
}

Image makeDiscs() {
  Image img(2 * kDisc, kDisc);
  const float r = kDisc / 2.f - 1.f;  // a texel of clear edge, so neighbours never bleed in
  for (int y = 0; y < kDisc; ++y)
    for (int x = 0; x < kDisc; ++x) {
      const float d = std::hypot(float(x) + 0.5f - kDisc / 2.f, float(y) + 0.5f - kDisc / 2.f);
      const float crisp = std::clamp(r - d + 0.5f, 0.f, 1.f);
      const float soft = 1.f - smoothstep(0.f, r, d);
      img.set(x, y, {255, 255, 255, std::uint8_t(std::lround(crisp * 255.f))});
      img.set(kDisc + x, y, {255, 255, 255, std::uint8_t(std::lround(soft * 255.f))});
    }
  return img;
}

}  // namespace

const std::shared_ptr<Texture>& RoundedBox::discs() {
  static const std::shared_ptr<Texture> picture = std::make_shared<Texture>(makeDiscs());
  return picture;
}

void RoundedBox::paint(UiPainter& painter, const RectFrame& frame) const {
  glm::vec2 lo = frame.min(), hi = frame.max();
  const bool soft = softness > 0.f;
  // A soft edge runs from `softness` inside the box to as far outside it.
  const float grow = soft ? softness : 0.f;
  lo -= grow;
  hi += grow;
  const glm::vec2 size = hi - lo;
  if (size.x <= 0.f || size.y <= 0.f) return;
  const float corner = std::min(std::max(cornerRadius, 0.f) + grow + (soft ? softness : 0.f),
                                std::min(size.x, size.y) * 0.5f);
  const std::array<float, 4> xs{lo.x, lo.x + corner, hi.x - corner, hi.x};
  const std::array<float, 4> ys{lo.y, lo.y + corner, hi.y - corner, hi.y};
  // The disc's edge, quarter and centre line, across its half of the picture.
  const float left = soft ? 0.5f : 0.f;
  const std::array<float, 4> us{left, left + 0.25f, left + 0.25f, left + 0.5f};
  const std::array<float, 4> vs{1.f, 0.5f, 0.5f, 0.f};  // local y up, picture rows down
  const glm::vec4 c = paintedColor();
  const Texture* picture = discs().get();
  for (std::size_t j = 0; j < 3; ++j)
    for (std::size_t i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;  // a pill has no straight middle
      painter.rect({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, c, UiQuad::Kind::Picture, picture, {us[i], vs[j + 1]},
                   {us[i + 1], vs[j]});
    }
}

}  // namespace engine
