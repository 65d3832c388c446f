#include "engine/ui/UiFont.h"

#include <future>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/FontAtlas.h"

namespace engine {
namespace {

using Baked = Result<std::shared_ptr<FontAtlas>>;
enum Face { kRegular, kBold };

Baked bake(Face face) {
  const std::string path =
      face == kRegular ? FontAtlas::defaultFontPath() : "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  auto baked = FontAtlas::load(path, UiFont::kBakedPixels, UiFont::kAtlasPixels);
  if (baked) baked.value()->texture()->mipLevels();  // here, not on the first frame that draws text
  return baked;
}

std::shared_future<Baked>& baking(Face face) {
  static std::shared_future<Baked> faces[2];
  return faces[face];
}

// The face, rasterised here unless a worker has begun it already.
const Baked& baked(Face face) {
  std::shared_future<Baked>& b = baking(face);
  if (!b.valid()) b = std::async(std::launch::deferred, bake, face).share();
  return b.get();
}

}  // namespace

void UiFont::prepareInBackground() {
  for (Face face : {kRegular, kBold})
    if (!baking(face).valid()) baking(face) = std::async(std::launch::async, bake, face).share();
}

// The reports are written here, on the main thread, whichever thread rasterised the face.
const FontAtlas* UiFont::standard() {
  static const std::shared_ptr<FontAtlas> font = [] {
    const Baked& face = baked(kRegular);
    if (face) return face.value();
    Log::report(LogLevel::Error, "the user interface has no font: " + face.error());
    return std::shared_ptr<FontAtlas>();
  }();
  return font.get();
}

const FontAtlas* UiFont::bold() {
  static const std::shared_ptr<FontAtlas> font = [] {
    const Baked& face = baked(kBold);
    if (face) return face.value();
    Log::report(LogLevel::Warning, "the user interface has no bold font (" + face.error() + "): titles use the regular one");
    return std::shared_ptr<FontAtlas>();
  }();
  return font ? font.get() : standard();
}

}  // namespace engine
