#include "game/scenes/CourseMaterials.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <map>
#include <memory>

#include "engine/render/Texture.h"

namespace game {

namespace {

using engine::Image;
using engine::Texture;
using glm::u8vec4;

// How a texture repeats across a piece: not at all (a flat colour), in tiles of `metres`
// over the ground plane (x, z), in stripes along the longer ground side, or in squares
// over the front (x, y).
enum class Tiling { none, ground, stripes, front };

struct Look {
  std::string_view name;
  u8vec4 colour;   // sRGB; the alpha below 255 makes it see-through
  u8vec4 second;   // the texture's other colour
  Tiling tiling;
  float metres;    // one repeat of the texture
  glm::vec3 glow;  // emission
};

constexpr u8vec4 rgb(unsigned hex, unsigned alpha = 255) {
  return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex), std::uint8_t(alpha)};
}

constexpr glm::vec3 kNoGlow(0.f);
constexpr u8vec4 kWhite = rgb(0xF2F2F2);

constexpr std::array kLooks{
    Look{"grass", rgb(0x5DBB4A), rgb(0x4FA83F), Tiling::ground, 6.f, kNoGlow},
    Look{"darkGrass", rgb(0x3F8F35), rgb(0x3F8F35), Tiling::none, 1.f, kNoGlow},
    Look{"asphalt", rgb(0x3A3D42), rgb(0x4A4D53), Tiling::ground, 3.f, kNoGlow},
    Look{"laneMark", kWhite, kWhite, Tiling::none, 1.f, kNoGlow},
    Look{"dirt", rgb(0xC8955A), rgb(0xB98750), Tiling::ground, 6.f, kNoGlow},
    Look{"sand", rgb(0xE6C98A), rgb(0xDABC7D), Tiling::ground, 6.f, kNoGlow},
    Look{"wood", rgb(0xB07A3C), rgb(0x8E5F2C), Tiling::stripes, 0.5f, kNoGlow},
    Look{"brick", rgb(0xB5533C), rgb(0xB5533C), Tiling::none, 1.f, kNoGlow},
    Look{"stunt", rgb(0xFF8A1F), kWhite, Tiling::stripes, 1.f, kNoGlow},
    Look{"orange", rgb(0xFF8A1F), rgb(0xFF8A1F), Tiling::none, 1.f, kNoGlow},
    Look{"white", kWhite, kWhite, Tiling::none, 1.f, kNoGlow},
    Look{"danger", rgb(0xE53935), kWhite, Tiling::stripes, 1.f, kNoGlow},
    Look{"red", rgb(0xE53935), rgb(0xE53935), Tiling::none, 1.f, kNoGlow},
    Look{"gold", rgb(0xFFC928), rgb(0xFFC928), Tiling::none, 1.f, glm::vec3(0.3f, 0.22f, 0.04f)},
    Look{"savepoint", rgb(0x27C6DA, 110), rgb(0x27C6DA, 110), Tiling::none, 1.f, glm::vec3(0.05f, 0.2f, 0.22f)},
    Look{"cyan", rgb(0x27C6DA), rgb(0x27C6DA), Tiling::none, 1.f, kNoGlow},
    Look{"finish", rgb(0x111111), kWhite, Tiling::front, 0.5f, kNoGlow},
    Look{"finishArch", rgb(0x2EBD59), rgb(0x2EBD59), Tiling::none, 1.f, kNoGlow},
    Look{"metal", rgb(0x9AA0A6), rgb(0x9AA0A6), Tiling::none, 1.f, kNoGlow},
    Look{"darkMetal", rgb(0x4A4F57), rgb(0x4A4F57), Tiling::none, 1.f, kNoGlow},
    Look{"lamp", rgb(0xFFF1D6), rgb(0xFFF1D6), Tiling::none, 1.f, glm::vec3(1.f, 0.85f, 0.5f)},
    Look{"navy", rgb(0x14213D), rgb(0x14213D), Tiling::none, 1.f, kNoGlow},
};

glm::vec4 toColour(u8vec4 c) { return glm::vec4(c) / 255.f; }

// A soft grain: pixels between two close shades, the same every run.
std::shared_ptr<Texture> grain(u8vec4 a, u8vec4 b) {
  constexpr int kSide = 16;
  Image image(kSide, kSide);
  std::uint32_t h = 2166136261u;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      h = (h ^ std::uint32_t(x + kSide * y)) * 16777619u;  // a hash of the pixel: noise without a random source
      const float t = float((h >> 8) & 0xFF) / 255.f;
      image.set(x, y, u8vec4(glm::mix(glm::vec4(a), glm::vec4(b), t)));
    }
  return std::make_shared<Texture>(std::move(image), Texture::Filter::Linear);
}

// One repeat of a look's pattern. Made once per look and shared by every piece wearing
// it, so the renderer draws them together.
std::shared_ptr<Texture> textureOf(const Look& look) {
  static std::map<std::string_view, std::shared_ptr<Texture>> made;
  auto& texture = made[look.name];
  if (texture) return texture;
  switch (look.tiling) {
    case Tiling::none: break;
    case Tiling::ground: texture = grain(look.colour, look.second); break;
    case Tiling::front:
      texture = Texture::checker(2, 1, look.colour, look.second, Texture::Filter::Nearest);
      break;
    case Tiling::stripes: {  // one band of each colour
      Image bands(2, 1);
      bands.set(0, 0, look.colour);
      bands.set(1, 0, look.second);
      texture = std::make_shared<Texture>(std::move(bands), Texture::Filter::Nearest);
      break;
    }
  }
  return texture;
}

glm::vec2 repeats(const Look& look, const glm::vec3& size) {
  const auto times = [&](float metres) { return std::max(1.f, std::round(metres / look.metres)); };
  switch (look.tiling) {
    case Tiling::none: break;
    case Tiling::ground: return {size.x / look.metres, size.z / look.metres};
    case Tiling::stripes: return {times(std::max(size.x, size.z)), 1.f};
    case Tiling::front: return {times(size.x), times(size.y)};
  }
  return glm::vec2(1.f);
}

}  // namespace

std::optional<engine::Material> CourseMaterials::find(std::string_view name, const glm::vec3& size) {
  const auto look = std::find_if(kLooks.begin(), kLooks.end(), [&](const Look& l) { return l.name == name; });
  if (look == kLooks.end()) return std::nullopt;
  engine::Material m(look->tiling == Tiling::none ? toColour(look->colour) : glm::vec4(1.f), textureOf(*look));
  m.textureScale = repeats(*look, size);
  m.emission = look->glow;
  return m;
}

std::string CourseMaterials::names() {
  std::string all;
  for (const Look& l : kLooks) all += (all.empty() ? "" : ", ") + std::string(l.name);
  return all;
}

}  // namespace game
