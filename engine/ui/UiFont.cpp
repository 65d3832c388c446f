#include "engine/ui/UiFont.h"

#include <future>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/FontAtlas.h"

namespace engine {
namespace {

using Baked = Result<std::shared_ptr<FontAtlas>>;

Baked bake() {
  auto baked = FontAtlas::load(FontAtlas::defaultFontPath(), UiFont::kBakedPixels, UiFont::kAtlasPixels);
  if (baked) baked.value()->texture()->mipLevels();  // here, not on the first frame that draws text
  return baked;
}

std::shared_future<Baked>& baking() {
  static std::shared_future<Baked> future;
  return future;
}

}  // namespace

void UiFont::prepareInBackground() {
  if (!baking().valid()) baking() = std::async(std::launch::async, bake).share();
}

const FontAtlas* UiFont::standard() {
  static const std::shared_ptr<FontAtlas> font = [] {
    if (!baking().valid()) baking() = std::async(std::launch::deferred, bake).share();
    const Baked& baked = baking().get();
    if (baked) return baked.value();
    // Reported here, on the main thread, whichever thread rasterised it.
    Log::report(LogLevel::Error, "the user interface has no font: " + baked.error());
    return std::shared_ptr<FontAtlas>();
  }();
  return font.get();
}

}  // namespace engine
