#pragma once

namespace engine {

class FontAtlas;

// The font of the user interface: the system's DejaVu Sans, rasterised the first time
// a label needs it. When it cannot be had, that is reported once and labels paint no
// letters (their texts are kept).
class UiFont {
 public:
  static constexpr float kBakedPixels = 64.f;  // sharp up to about that letter height on screen
  static constexpr int kAtlasPixels = 1024;

  static const FontAtlas* standard();
};

}  // namespace engine
