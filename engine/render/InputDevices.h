#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <functional>
#include <map>
#include <string>

#include "engine/input/Keys.h"
#include "engine/module/EngineModule.h"

union SDL_Event;

namespace engine {

class Input;

// The player's devices as the game sees them. The window hands it the keyboard, mouse,
// touch and gamepad events it receives (see InputMap for what each control does); each
// frame, after the script has had its turn, it works out the named axes and buttons from
// the keys held (scripted keys count too), the gamepad's sticks and the mouse wheel.
// The mouse is touch 0; fingers are touches 1, 2, ... in the order they came down.
// While something takes typed text (Input::textInputWanted) it turns on the window's
// text input, passes on the typed text, the editing keys (with their repeats) and
// pastes (Ctrl+V, Shift+Insert) from the clipboard.
class InputDevices : public EngineModule {
 public:
  using ClipboardReader = std::function<std::string()>;

  explicit InputDevices(Input& input);

  void handleEvent(const SDL_Event& event);
  // The window's size in its own units and in pixels: positions are turned into pixels.
  void setScreen(glm::ivec2 windowUnits, glm::ivec2 pixels);
  // Where pastes come from: the system's clipboard unless a test says otherwise.
  void setClipboardReader(ClipboardReader reader) { clipboard_ = std::move(reader); }

  void onInput() override;

 private:
  void setDeviceKey(Key key, bool down, bool fromPad);
  void releaseAll();
  glm::vec2 toPixels(float x, float y) const { return {x * scale_.x, y * scale_.y}; }
  float padAxis(std::string_view name) const;
  int freeFingerTouch() const;
  void handleTextKey(const SDL_Event& event);
  void followTextInputSwitch();

  Input& input_;
  std::array<bool, std::size_t(Key::Count)> keyboardHeld_{};
  std::array<bool, std::size_t(Key::Count)> padHeld_{};
  std::map<int, int> padRaw_;                 // SDL axis -> last reading
  std::map<std::int64_t, int> fingers_;       // SDL finger -> touch id
  glm::vec2 scale_{1.f};                      // pixels per window unit
  glm::vec2 pixels_{1280.f, 720.f};
  float wheel_ = 0.f;                         // notches since the last frame
  bool mouseDown_ = false;
  bool textInputOn_ = false;
  ClipboardReader clipboard_;
};

}  // namespace engine
