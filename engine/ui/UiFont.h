#pragma once

namespace engine {

class FontAtlas;

// The fonts of the user interface: the system's DejaVu Sans and its bold face (titles),
// each rasterised the first time a label needs it, or on a worker ahead of that
// (prepareInBackground). When the regular face cannot be had, that is reported
// once and labels paint no letters (their texts are kept); without the bold face, bold
// labels use the regular one.
class UiFont {
 public:
  static constexpr float kBakedPixels = 64.f;  // sharp up to about that letter height on screen
  static constexpr int kAtlasPixels = 1024;

  // Starts rasterising both faces (and their textures' smaller levels) on threads of their
  // own, so that the first labels drawn need not wait long; again, it does nothing.
  static void prepareInBackground();
  // The faces, waited for while they are still being rasterised. Main thread.
  static const FontAtlas* standard();
  static const FontAtlas* bold();
};

}  // namespace engine
