#pragma once

#include <glm/vec4.hpp>
#include <string_view>

#include "packages/servicelook/ServiceLook.h"

namespace adnetwork {

// How the test ads look: the network's own plain style (white cards, a gold "Test Ad"
// badge), not the game's, so that nobody takes one for a page of the game.
namespace look {

inline constexpr glm::vec4 kBackdrop{0.04f, 0.06f, 0.1f, 1.f};  // a full-screen ad hides the game
inline constexpr glm::vec4 kCard = servicelook::kCard;
inline constexpr glm::vec4 kInk = servicelook::kInk;
inline constexpr glm::vec4 kQuietInk = servicelook::kQuietInk;
inline constexpr glm::vec4 kBadge{1.f, 0.79f, 0.16f, 1.f};      // gold
inline constexpr glm::vec4 kInterstitialArt{1.f, 0.54f, 0.12f, 1.f};
inline constexpr glm::vec4 kRewardedArt{0.15f, 0.78f, 0.85f, 1.f};
inline constexpr glm::vec4 kTrack{0.86f, 0.88f, 0.91f, 1.f};
inline constexpr glm::vec4 kProgress{0.18f, 0.74f, 0.35f, 1.f};
inline constexpr glm::vec4 kCloseDisc{0.08f, 0.13f, 0.24f, 0.9f};

// The parts the test ads are made of (the stand-ins' plain look).
using servicelook::box;
using servicelook::screenCanvas;
using servicelook::shape;
using servicelook::text;

}  // namespace look
}  // namespace adnetwork
