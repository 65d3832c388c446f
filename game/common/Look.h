#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

// The game's look for menus, popups and the HUD, in one place: the colours and the sizes
// every page is built with, in UI units of the 1280 x 720 reference screen (a canvas
// scales them to the screen). The UI kit (UiKit.h) uses them; pages rarely need to.
namespace game::look {

// An sRGB colour from its hex code, with an opacity.
constexpr glm::vec4 rgb(std::uint32_t hex, float alpha = 1.f) {
  return {float((hex >> 16) & 0xFF) / 255.f, float((hex >> 8) & 0xFF) / 255.f, float(hex & 0xFF) / 255.f, alpha};
}

// Colours.
inline constexpr glm::vec4 kNavy = rgb(0x14213D);
inline constexpr glm::vec4 kPanel = rgb(0x14213D, 0.9f);      // panels are 90 % opaque
inline constexpr glm::vec4 kRim = rgb(0xFFFFFF, 0.15f);       // the light rim round a panel
inline constexpr glm::vec4 kShadow = rgb(0x000000, 0.45f);    // drop shadows
inline constexpr glm::vec4 kDimmer = rgb(0x0A1020, 0.55f);    // over what lies behind a popup
inline constexpr glm::vec4 kWhite = rgb(0xFFFFFF);
inline constexpr glm::vec4 kMutedText = rgb(0xC9D3E6);        // body text on a panel
inline constexpr glm::vec4 kOrange = rgb(0xFF8A1F);           // primary buttons, stunt pieces
inline constexpr glm::vec4 kRed = rgb(0xE53935);              // danger
inline constexpr glm::vec4 kGreen = rgb(0x2EBD59);            // finish, success
inline constexpr glm::vec4 kCyan = rgb(0x27C6DA);             // save point
inline constexpr glm::vec4 kGold = rgb(0xFFC928);             // stars, coins, rewards
inline constexpr glm::vec4 kGoldDark = rgb(0xD99A0B);         // a coin's inner ring
inline constexpr glm::vec4 kSkyTop = rgb(0x3E8EDE);
inline constexpr glm::vec4 kSkyHorizon = rgb(0xBFE3FF);

// Sizes.
inline constexpr glm::vec2 kReference{1280.f, 720.f};
inline constexpr float kCornerRadius = 16.f;
inline constexpr float kRimWidth = 2.f;
inline constexpr glm::vec2 kShadowOffset{0.f, -6.f};  // y up: below
inline constexpr float kShadowSoftness = 12.f;
inline constexpr float kTitleSize = 40.f;             // bold, white
inline constexpr float kBodySize = 22.f;
inline constexpr float kButtonTextSize = 28.f;        // bold
inline constexpr float kButtonHeight = 76.f;
inline constexpr float kRoundButtonSize = 96.f;       // icon buttons: a finger's width
inline constexpr float kCloseButtonSize = 64.f;
inline constexpr float kCashTextSize = 34.f;
inline constexpr float kMargin = 32.f;                // from the screen's edges

// Button states.
inline constexpr float kPressedShade = 0.92f;  // 8 % darker
inline constexpr float kPressedScale = 0.96f;
inline constexpr float kDisabledOpacity = 0.4f;

}  // namespace game::look
