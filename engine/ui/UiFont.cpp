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

}  // namespace engine
