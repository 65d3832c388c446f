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

namespace adnetwork {

// How the test ads look: the network's own plain style (white cards, a gold "Test Ad"
// badge), not the game's, so that nobody takes one for a page of the game.
namespace look {

inline constexpr glm::vec4 kBackdrop{0.04f, 0.06f, 0.1f, 1.f};  // a full-screen ad hides the game
inline constexpr glm::vec4 kCard{1.f, 1.f, 1.f, 1.f};
inline constexpr glm::vec4 kInk{0.08f, 0.13f, 0.24f, 1.f};      // navy text
inline constexpr glm::vec4 kQuietInk{0.42f, 0.46f, 0.53f, 1.f}; // small print
inline constexpr glm::vec4 kBadge{1.f, 0.79f, 0.16f, 1.f};      // gold
inline constexpr glm::vec4 kInterstitialArt{1.f, 0.54f, 0.12f, 1.f};
inline constexpr glm::vec4 kRewardedArt{0.15f, 0.78f, 0.85f, 1.f};
inline constexpr glm::vec4 kTrack{0.86f, 0.88f, 0.91f, 1.f};
inline constexpr glm::vec4 kProgress{0.18f, 0.74f, 0.35f, 1.f};
inline constexpr glm::vec4 kCloseDisc{0.08f, 0.13f, 0.24f, 0.9f};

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

}  // namespace look
}  // namespace adnetwork
