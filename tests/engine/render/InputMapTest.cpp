// The table that turns device controls into the game's keys and axes.
#include "engine/render/InputMap.h"

#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace {

using engine::InputMap;
using engine::Key;

TEST(InputMap, KeyboardKeysBecomeTheGamesKeys) {
  const std::pair<int, Key> cases[] = {
      {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_UP, Key::Up},
      {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_D, Key::D},
      {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_S, Key::S},           {SDL_SCANCODE_SPACE, Key::Space},
      {SDL_SCANCODE_R, Key::R},           {SDL_SCANCODE_T, Key::T},           {SDL_SCANCODE_PAGEUP, Key::PageUp},
      {SDL_SCANCODE_PAGEDOWN, Key::PageDown}, {SDL_SCANCODE_LSHIFT, Key::LeftShift},
      {SDL_SCANCODE_RSHIFT, Key::RightShift}, {SDL_SCANCODE_ESCAPE, Key::Escape},
      {SDL_SCANCODE_AC_BACK, Key::Escape},  // Android's back key is the back key too
      {SDL_SCANCODE_F3, Key::F3},         {SDL_SCANCODE_F11, Key::F11},
  };
  for (auto [scancode, key] : cases)
    EXPECT_EQ(InputMap::keyForScancode(scancode), key) << SDL_GetScancodeName(SDL_Scancode(scancode));
  // A key without a mapping gives an empty result, which tests as false.
  EXPECT_FALSE(InputMap::keyForScancode(SDL_SCANCODE_Q)) << "keys the game does not use";
}

TEST(InputMap, EveryGameKeyHasAKeyboardKey) {
  // Walks the enum by number, so Count has to stay last; a key added without a keyboard mapping
  // fails here by name.
  for (int k = 0; k < int(Key::Count); ++k) {
    bool found = false;
    for (const auto& b : InputMap::keyboard()) found = found || b.key == Key(k);
    EXPECT_TRUE(found) << engine::keyName(Key(k));
  }
}

TEST(InputMap, AxesComeFromArrowsAndLetters) {
  // The two axes are picked by position, so their names are asserted before any values are
  // compared.
  const auto& horizontal = InputMap::keyAxes()[0];
  const auto& vertical = InputMap::keyAxes()[1];
  ASSERT_EQ(horizontal.axis, "Horizontal");
  ASSERT_EQ(vertical.axis, "Vertical");
  struct Case {
    // All of these are down at once. Each direction counts once however many of its keys are held:
    // Left and A give -1, not -2, and Left with D gives -1 + 1 = 0.
    std::vector<Key> held;
    float horizontal, vertical;
  };
  const Case cases[] = {
      {{}, 0, 0},
      {{Key::Right}, 1, 0},
      {{Key::A}, -1, 0},
      {{Key::Left, Key::D}, 0, 0},  // opposite keys cancel
      {{Key::Left, Key::A}, -1, 0},  // two keys for one way still make 1
      {{Key::Up}, 0, 1},
      {{Key::S}, 0, -1},
      {{Key::W, Key::D}, 1, 1},
  };
  for (const Case& c : cases) {
    // A fresh Input for each case, so that no key stays held from the case before.
    engine::Input input;
    for (Key k : c.held) input.setKey(k, true);
    EXPECT_EQ(InputMap::axisFromKeys(horizontal, input), c.horizontal);
    EXPECT_EQ(InputMap::axisFromKeys(vertical, input), c.vertical);
  }
  ASSERT_EQ(InputMap::keyButtons().size(), 1u);
  EXPECT_EQ(InputMap::keyButtons()[0].button, "Jump");
  EXPECT_EQ(InputMap::keyButtons()[0].key, Key::Space);
}

TEST(InputMap, GamepadButtonsPressTheSameKeys) {
  const std::pair<int, Key> cases[] = {
      {SDL_CONTROLLER_BUTTON_A, Key::Space},          {SDL_CONTROLLER_BUTTON_B, Key::Escape},
      {SDL_CONTROLLER_BUTTON_X, Key::LeftShift},      {SDL_CONTROLLER_BUTTON_Y, Key::R},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PageDown}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PageUp},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},   {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
  };
  // The pad maps to game keys rather than to actions of its own, so code that asks for a key works
  // with both devices.
  for (auto [button, key] : cases) EXPECT_EQ(InputMap::keyForPadButton(button), key) << button;
  EXPECT_FALSE(InputMap::keyForPadButton(SDL_CONTROLLER_BUTTON_GUIDE));
}

TEST(InputMap, StickReadingsLoseTheDeadZoneAndKeepFullTravel) {
  struct Case {
    int raw;
    // The sign turns the device's direction into the game's: -32768 with sign -1 becomes +1.
    float sign, expected;
  };
  // Past the dead zone the remaining travel is stretched to reach 1 again. The value therefore
  // starts from 0 at the edge of the zone instead of jumping, and half travel gives (0.5 - zone) /
  // (1 - zone).
  const Case cases[] = {
      {0, 1, 0},           {3000, 1, 0},         // resting, and a wobble inside the dead zone
      {32767, 1, 1},       {-32768, 1, -1},      // full travel both ways
      {-32768, -1, 1},     // stick up is negative in SDL, forward for the game
      {16384, 1, (0.5f - InputMap::kDeadZone) / (1.f - InputMap::kDeadZone)},
  };
  // The tolerance is needed because the two ends of the range differ by one: 16384 / 32767 is
  // slightly more than 0.5.
  for (const Case& c : cases) EXPECT_NEAR(InputMap::padAxisValue(c.raw, c.sign), c.expected, 1e-3f) << c.raw;
}

}  // namespace
