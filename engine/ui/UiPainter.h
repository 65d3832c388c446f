#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/UiCanvas.h"
#include "engine/ui/RectFrame.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiView.h"

namespace engine {

class Texture;

// What graphics paint with: shapes in the local frame of their rectangle (UI units, y
// up) become quads of the UI pass (reference units, y down), through the rectangle's
// frame and the canvas's view, clipped to the graphic's clip.
class UiPainter {
 public:
  UiPainter(UiCanvas& pass, const UiView& view);

  void setFrame(const RectFrame& frame, const UiClip& clip);

  // One four-cornered shape; texture points have (0, 0) at the picture's top-left. A
  // shape with a corner behind the camera is left out.
  void quad(const std::array<glm::vec2, 4>& local, const std::array<glm::vec2, 4>& uv, glm::vec4 color,
            UiQuad::Kind kind = UiQuad::Kind::Colour, const Texture* texture = nullptr);
  // An upright rectangle of the local frame with the part [uvMin, uvMax] of a texture.
  void rect(glm::vec2 min, glm::vec2 max, glm::vec4 color, UiQuad::Kind kind = UiQuad::Kind::Colour,
            const Texture* texture = nullptr, glm::vec2 uvMin = glm::vec2(0.f), glm::vec2 uvMax = glm::vec2(1.f));

  // Quads painted since it was made.
  int quads() const { return quads_; }

 private:
  UiCanvas& pass_;
  UiView view_;
  RectFrame frame_;
  UiQuad base_;       // the clip, in reference units
  glm::vec2 toReference_;  // reference units per pixel
  int quads_ = 0;
};

}  // namespace engine
