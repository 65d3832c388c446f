/*
 * Turns render modes into names and back; the reverse lookup compares against renderModeName, so
 * each spelling stands in one place.
 */
#include "engine/render/RenderMode.h"

namespace engine {

std::string_view renderModeName(RenderMode mode) {
  switch (mode) {
    case RenderMode::Window: return "window";
    case RenderMode::Offscreen: return "offscreen";
    case RenderMode::None: return "none";
  }
  return "?";
}

std::optional<RenderMode> renderModeFromName(std::string_view name) {
  // A mode added to the enum must join this list to be found by name.
  for (RenderMode m : {RenderMode::Window, RenderMode::Offscreen, RenderMode::None})
    if (renderModeName(m) == name) return m;
  return std::nullopt;
}

}  // namespace engine
