#pragma once

#include <glm/vec4.hpp>
#include <string_view>

#include "engine/ui/RectLayout.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class SceneObject;
class RoundedBox;
class TextLabel;
class UiImage;
}  // namespace engine

// The plain look the stand-ins of outside services draw their own screens in (a test ad, a
// social network's login card, a reminder banner): white cards and navy ink, not the game's
// look, so that nobody takes one for a page of the game.
namespace servicelook {

inline constexpr glm::vec4 kCard{1.f, 1.f, 1.f, 1.f};
inline constexpr glm::vec4 kInk{0.08f, 0.13f, 0.24f, 1.f};       // navy text
inline constexpr glm::vec4 kQuietInk{0.42f, 0.46f, 0.53f, 1.f};  // small print
inline constexpr glm::vec4 kShade{0.04f, 0.06f, 0.1f, 0.6f};     // over the game behind a card

// A screen canvas over everything of the game (`sortOrder`), keeping its object across
// scene loads, taking the presses meant for what is under it.
engine::SceneObject& screenCanvas(std::string_view name, int sortOrder);
// A coloured rectangle (one that can fill partly: a progress bar).
engine::UiImage& box(engine::SceneObject& parent, std::string_view name, const engine::RectLayout::Placement& place,
                     glm::vec4 color);
// A coloured rectangle with rounded corners (a pill or a disc with a large radius).
engine::RoundedBox& shape(engine::SceneObject& parent, std::string_view name,
                          const engine::RectLayout::Placement& place, glm::vec4 color, float radius);
engine::TextLabel& text(engine::SceneObject& parent, std::string_view name, const engine::RectLayout::Placement& place,
                        std::string_view words, float size, glm::vec4 color, bool bold = false,
                        engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);

}  // namespace servicelook
