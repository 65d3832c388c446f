/*
 * Holds the fixed tables that tie SDL's controls to keys, axes and buttons, with the lookups and
 * arithmetic that read them. Most pad buttons and keyboard keys meet at the same Key values, so
 * later steps need not know which device was used. Sticks and triggers go through padAxisValue
 * instead.
 */
#include "engine/render/InputMap.h"

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace engine {
namespace {

// Several scancodes may lead to one key, as both Enter keys do, but a scancode listed twice would
// use its first row only.
constexpr InputMap::KeyBinding kKeyboard[] = {
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_T, Key::T},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},  // Android's back key
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_F3, Key::F3},
    {SDL_SCANCODE_F11, Key::F11},
};

constexpr InputMap::KeyAxis kKeyAxes[] = {
    {"Horizontal", {Key::Left, Key::A}, {Key::Right, Key::D}},
    {"Vertical", {Key::Down, Key::S}, {Key::Up, Key::W}},
};

constexpr InputMap::KeyButton kKeyButtons[] = {
    {"Jump", Key::Space},
};

// Because these become keys, the d-pad steers through kKeyAxes and A sets "Jump" through
// kKeyButtons.
constexpr InputMap::PadButton kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::Space},
    {SDL_CONTROLLER_BUTTON_B, Key::Escape},
    {SDL_CONTROLLER_BUTTON_X, Key::LeftShift},
    {SDL_CONTROLLER_BUTTON_Y, Key::R},
    {SDL_CONTROLLER_BUTTON_BACK, Key::T},
    {SDL_CONTROLLER_BUTTON_START, Key::Return},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PageDown},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PageUp},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
};

// Both triggers share "Vertical" with the stick; the left one's sign turns its pull into a
// negative value.
constexpr InputMap::PadAxis kPadAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, "Horizontal", 1.f},
    {SDL_CONTROLLER_AXIS_LEFTY, "Vertical", -1.f},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "Vertical", 1.f},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, "Vertical", -1.f},
};

}  // namespace

// These spans view constant arrays that last as long as the program, so callers may keep them.
std::span<const InputMap::KeyBinding> InputMap::keyboard() { return kKeyboard; }
std::span<const InputMap::KeyAxis> InputMap::keyAxes() { return kKeyAxes; }
std::span<const InputMap::KeyButton> InputMap::keyButtons() { return kKeyButtons; }
std::span<const InputMap::PadButton> InputMap::padButtons() { return kPadButtons; }
std::span<const InputMap::PadAxis> InputMap::padAxes() { return kPadAxes; }

std::optional<Key> InputMap::keyForScancode(int scancode) {
  for (const auto& b : kKeyboard)
    if (b.scancode == scancode) return b.key;
  return std::nullopt;
}

std::optional<Key> InputMap::keyForPadButton(int button) {
  for (const auto& b : kPadButtons)
    if (b.button == button) return b.key;
  return std::nullopt;
}

// Two keys for the same side count once: Left and A together give -1, not -2.
float InputMap::axisFromKeys(const KeyAxis& axis, const Input& input) {
  auto held = [&](const std::array<Key, 2>& keys) { return input.key(keys[0]) || input.key(keys[1]); };
  return (held(axis.positive) ? 1.f : 0.f) - (held(axis.negative) ? 1.f : 0.f);
}

float InputMap::padAxisValue(int raw, float sign) {
  // The clamp is for -32768, which would otherwise come out just past -1.
  const float v = std::clamp(float(raw) / 32767.f, -1.f, 1.f) * sign;
  const float magnitude = std::abs(v);
  if (magnitude <= kDeadZone) return 0.f;
  // Starting from 0 at the dead zone's edge avoids a jump: a reading of half travel gives (0.5 -
  // 0.2) / 0.8 = 0.375. copysign puts the direction back.
  return std::copysign((magnitude - kDeadZone) / (1.f - kDeadZone), v);
}

}  // namespace engine
