#include "engine/ui/UiFont.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/FontAtlas.h"

namespace engine {

const FontAtlas* UiFont::standard() {
  static const std::shared_ptr<FontAtlas> font = [] {
    auto loaded = FontAtlas::load(FontAtlas::defaultFontPath(), kBakedPixels, kAtlasPixels);
    if (loaded) return loaded.value();
    Log::report(LogLevel::Error, "the user interface has no font: " + loaded.error());
    return std::shared_ptr<FontAtlas>();
  }();
  return font.get();
}

const FontAtlas* UiFont::bold() {
  static const std::shared_ptr<FontAtlas> font = [] {
    auto loaded = FontAtlas::load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", kBakedPixels, kAtlasPixels);
    if (loaded) return loaded.value();
    Log::report(LogLevel::Warning, "the user interface has no bold font (" + loaded.error() + "): titles use the regular one");
    return std::shared_ptr<FontAtlas>();
  }();
  return font ? font.get() : standard();
}

}  // namespace engine
