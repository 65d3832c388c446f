#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Installed.h"
#include "engine/input/Keys.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A piece of typing for the text input field that has the focus: text (UTF-8, as
// typed or pasted) or an editing key.
struct TextEvent {
  enum class Kind { Text, Backspace, Delete, Left, Right, Home, End, Submit };
  Kind kind = Kind::Text;
  std::string text;  // for Kind::Text
};

// One finger (or the mouse). Positions are in screen pixels from the top-left corner.
struct Touch {
  int id = 0;
  glm::vec2 position{0.f};
  glm::vec2 delta{0.f};
  TouchPhase phase = TouchPhase::Began;
};

// What the player is doing this frame: keys, named axes and buttons, touches. Devices
// (window events, a gamepad) and scripts feed it at the start of each frame; game code
// reads it. Named axes: "Horizontal", "Vertical", "Mouse ScrollWheel"; button: "Jump".
class Input {
 public:
  // Start of a frame: what was pressed or released last frame no longer is.
  void beginFrame();

  // Keys.
  void setKey(Key key, bool down);
  bool key(Key key) const { return keys_[index(key)].down; }
  bool keyDown(Key key) const { return keys_[index(key)].pressed; }  // pressed this frame
  bool keyUp(Key key) const { return keys_[index(key)].released; }
  // A press latched until a physics step takes it: true once per press, however many
  // steps run in the frame of the press (or the frames after it, if none ran).
  bool takeKeyPress(Key key);
  bool backPressed() const { return keyDown(Key::Escape); }

  // Named axes: the device value, unless a script holds the axis.
  void setAxis(std::string_view name, float value);
  void holdAxis(std::string_view name, float value);
  void releaseAxis(std::string_view name);
  float axis(std::string_view name) const;

  // Named buttons.
  void setButton(std::string_view name, bool down);
  bool button(std::string_view name) const;
  bool buttonDown(std::string_view name) const;
  bool buttonUp(std::string_view name) const;

  // Touches and the mouse as touch 0.
  void touchBegin(int id, glm::vec2 position);
  void touchMove(int id, glm::vec2 position);
  void touchEnd(int id, glm::vec2 position);
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* touch(int id) const;

  // Typing this frame, in the order it came; devices and scripts add to it.
  void addText(std::string_view utf8Text);
  void addTextEdit(TextEvent::Kind kind);
  const std::vector<TextEvent>& textEvents() const { return textEvents_; }
  // Whether something takes typed text now (a focused text input field): the devices
  // then turn on text input (the on-screen keyboard on a phone) and the editing keys.
  bool textInputWanted() const { return textInputWanted_; }
  void setTextInputWanted(bool on) { textInputWanted_ = on; }

  static Input* current() { return current_; }
  static void install(Input* i) { current_ = i; }

 private:
  struct KeyState {
    bool down = false, pressed = false, released = false, latched = false;
  };
  struct ButtonState {
    bool down = false, pressed = false, released = false;
  };
  static std::size_t index(Key k) { return std::size_t(k); }

  std::array<KeyState, std::size_t(Key::Count)> keys_{};
  std::map<std::string, float, std::less<>> axes_;
  std::map<std::string, float, std::less<>> heldAxes_;
  std::map<std::string, ButtonState, std::less<>> buttons_;
  std::vector<Touch> touches_;
  std::vector<TextEvent> textEvents_;
  bool textInputWanted_ = false;
  static inline Input* current_ = nullptr;
};

inline Input& input() { return installed(Input::current(), "the input (engine::input())"); }

}  // namespace engine
