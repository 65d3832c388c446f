#pragma once

namespace engine {

class FontAtlas;

// The font of the user interface: the system's DejaVu Sans, rasterised the first time
// a label needs it, or on a worker ahead of that (prepareInBackground). When it cannot
// be had, that is reported once and labels paint no letters (their texts are kept).
class UiFont {
 public:
  static constexpr float kBakedPixels = 64.f;  // sharp up to about that letter height on screen
  static constexpr int kAtlasPixels = 1024;

  // Starts rasterising the font (and the texture's smaller levels) on a thread of its
  // own, so that the first label drawn need not wait long; again, it does nothing.
  static void prepareInBackground();
  // The font, waited for when it is still being rasterised. Main thread.
  static const FontAtlas* standard();
};

}  // namespace engine
