#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/input/Keys.h"

namespace engine {

class Input;

// How the devices' controls become the game's keys, axes and buttons. Physical keys and
// gamepad controls are named by their SDL numbers (scancodes, game-controller buttons and
// axes), so the table is plain data, checked without a window.
//
//   keyboard: arrows and W A S D steer ("Horizontal") and drive ("Vertical"); Space is
//             "Jump"; R, T, PageUp, PageDown, the shifts, Escape (and Android's back)
//   gamepad:  left stick and d-pad steer and drive, the triggers drive (right forward,
//             left back), A is Space, B is the back key, X boost (left shift), Y is R,
//             the shoulders change gear (PageDown, PageUp), Back is T, Start is Return
//   mouse:    the wheel is "Mouse ScrollWheel", a notch moving it by kWheelStep
class InputMap {
 public:
  static constexpr float kDeadZone = 0.2f;   // of a stick's travel, ignored
  static constexpr float kWheelStep = 0.1f;  // axis value of one wheel notch

  struct KeyBinding {
    int scancode;
    Key key;
  };
  struct KeyAxis {
    std::string_view axis;
    std::array<Key, 2> negative;
    std::array<Key, 2> positive;
  };
  struct KeyButton {
    std::string_view button;
    Key key;
  };
  struct PadButton {
    int button;
    Key key;
  };
  struct PadAxis {
    int axis;
    std::string_view name;
    float sign;  // -1 where SDL's direction is the opposite of the game's (stick up is negative)
  };

  static std::span<const KeyBinding> keyboard();
  static std::span<const KeyAxis> keyAxes();
  static std::span<const KeyButton> keyButtons();
  static std::span<const PadButton> padButtons();
  static std::span<const PadAxis> padAxes();

  static std::optional<Key> keyForScancode(int scancode);
  static std::optional<Key> keyForPadButton(int button);
  // -1, 0 or 1 from the keys held now (opposite keys together cancel).
  static float axisFromKeys(const KeyAxis& axis, const Input& input);
  // A raw SDL axis reading (-32768..32767) as -1..1 in the game's direction, with the
  // dead zone removed and the rest stretched so full travel is still 1.
  static float padAxisValue(int raw, float sign);
};

}  // namespace engine
