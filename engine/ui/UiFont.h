#pragma once

namespace engine {

class FontAtlas;

// The fonts of the user interface: the system's DejaVu Sans and its bold face (titles),
// each rasterised the first time a label needs it. When the regular face cannot be had,
// that is reported once and labels paint no letters (their texts are kept); without the
// bold face, bold labels use the regular one.
class UiFont {
 public:
  static constexpr float kBakedPixels = 64.f;  // sharp up to about that letter height on screen
  static constexpr int kAtlasPixels = 1024;

  static const FontAtlas* standard();
  static const FontAtlas* bold();
};

}  // namespace engine
