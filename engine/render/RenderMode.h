#pragma once

#include <optional>
#include <string_view>

namespace engine {

// How a run draws: in a window on the display, into an offscreen surface (no display
// needed; screenshots still work), or not at all (headless tests and demos).
enum class RenderMode { Window, Offscreen, None };

std::string_view renderModeName(RenderMode mode);
std::optional<RenderMode> renderModeFromName(std::string_view name);

}  // namespace engine
