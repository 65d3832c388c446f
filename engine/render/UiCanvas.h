#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Texture;

// One rectangle of the user interface, in reference units: the screen is 1280 x 720
// reference units whatever its size in pixels, (0, 0) at the top-left, y down.
struct UiQuad {
  enum class Kind {
    Colour,   // a flat rectangle of `color`
    Picture,  // `texture` tinted by `color`
    Glyph,    // a letter: `texture`'s alpha is the coverage, painted in `color`
  };
  Kind kind = Kind::Colour;
  glm::vec2 min{0.f};  // top-left corner
  glm::vec2 max{0.f};  // bottom-right corner
  glm::vec4 color{1.f};
  const Texture* texture = nullptr;
  glm::vec2 uvMin{0.f};  // the part of the texture shown; (0, 0) is its top-left
  glm::vec2 uvMax{1.f};

  // A shape that is not an upright rectangle (turned, seen in perspective, a slice of a
  // radial fill): these four corners and their texture points are drawn in place of
  // min/max and uvMin/uvMax, as the triangles (0, 1, 2) and (0, 2, 3).
  bool hasCorners = false;
  std::array<glm::vec2, 4> corners{};
  std::array<glm::vec2, 4> cornerUvs{};

  // Only the part inside this rectangle is painted (a scrolling list's viewport).
  glm::vec2 clipMin{-kNoClip};
  glm::vec2 clipMax{kNoClip};
  static constexpr float kNoClip = 1e9f;
};

// What the UI pass gives the user interface to draw with: quads are painted in the
// order given, over the 3D scene, with alpha blending.
class UiCanvas {
 public:
  static constexpr glm::vec2 kReferenceSize{1280.f, 720.f};

  virtual ~UiCanvas() = default;
  virtual void drawQuad(const UiQuad& quad) = 0;
  // The screen's size in pixels (a touch at pixel p is at p * kReferenceSize / size).
  virtual glm::vec2 pixelSize() const = 0;

  glm::vec2 toReference(glm::vec2 pixel) const { return pixel * kReferenceSize / pixelSize(); }
};

}  // namespace engine
