/*
 * Turns SDL events into the game's input state and then, once a frame, into named axes and
 * buttons. handleEvent sends key, touch and text changes on at once, but only stores stick
 * readings and wheel movement. onInput later reads those together with the keys then held, so it
 * must run after the frame's events. The keyboard and the gamepad keep separate tables of held
 * keys, and setDeviceKey merges them into one state for each key.
 */
#include "engine/render/InputDevices.h"

#include <SDL.h>
#include <SDL_clipboard.h>
#include <SDL_events.h>
#include <SDL_keyboard.h>
#include <SDL_touch.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/InputMap.h"

namespace engine {
namespace {
constexpr int kMouseTouch = 0;

// Gives an empty string while video is not started or the clipboard holds no text. SDL allocates
// the text it returns, so it is copied before SDL_free releases it.
std::string systemClipboard() {
  if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return {};
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

bool videoIsUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

InputDevices::InputDevices(Input& input) : input_(input), clipboard_(systemClipboard) {}

// A window of 1280 x 720 units drawn at 2560 x 1440 pixels gives a scale of 2. A window size of
// zero keeps the last scale, which avoids dividing by zero.
void InputDevices::setScreen(glm::ivec2 windowUnits, glm::ivec2 pixels) {
  pixels_ = glm::vec2(pixels);
  if (windowUnits.x > 0 && windowUnits.y > 0) scale_ = glm::vec2(pixels) / glm::vec2(windowUnits);
}

void InputDevices::setDeviceKey(Key key, bool down, bool fromPad) {
  (fromPad ? padHeld_ : keyboardHeld_)[std::size_t(key)] = down;
  // A key held on both devices stays down until both let go: with Space and the pad's A pressed,
  // releasing one changes nothing.
  const bool held = keyboardHeld_[std::size_t(key)] || padHeld_[std::size_t(key)];
  if (held != input_.key(key)) input_.setKey(key, held);
}

// Clears the stick readings too, so the pad's axes read 0 until its next motion event.
void InputDevices::releaseAll() {
  for (std::size_t k = 0; k < keyboardHeld_.size(); ++k) {
    if (keyboardHeld_[k] || padHeld_[k]) input_.setKey(Key(k), false);
    keyboardHeld_[k] = padHeld_[k] = false;
  }
  padRaw_.clear();
}

void InputDevices::handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_TEXTINPUT:
      if (input_.textInputWanted()) input_.addText(e.text.text);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Comes before the repeat check so that holding Backspace goes on deleting; the key press
      // still reaches the game's keys below.
      if (e.type == SDL_KEYDOWN && input_.textInputWanted()) handleTextKey(e);
      if (e.key.repeat) break;
      if (auto k = InputMap::keyForScancode(e.key.keysym.scancode)) setDeviceKey(*k, e.type == SDL_KEYDOWN, false);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto k = InputMap::keyForPadButton(e.cbutton.button)) setDeviceKey(*k, e.type == SDL_CONTROLLERBUTTONDOWN, true);
      break;
    case SDL_CONTROLLERAXISMOTION:
      padRaw_[e.caxis.axis] = e.caxis.value;
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // A pad that is gone sends no button releases, so its keys are let go here; those also held
      // on the keyboard stay down.
      for (std::size_t k = 0; k < padHeld_.size(); ++k)
        if (padHeld_[k]) setDeviceKey(Key(k), false, true);
      padRaw_.clear();
      break;
    case SDL_MOUSEWHEEL: {
      // preciseY carries parts of a notch; the whole-number y is used when it is zero. Events
      // within one frame add up.
      const float y = e.wheel.preciseY != 0.f ? e.wheel.preciseY : float(e.wheel.y);
      wheel_ += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -y : y;
      break;
    }
    // Touch screens also send mouse events of their own; the fingers are taken below.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      input_.touchBegin(kMouseTouch, toPixels(float(e.button.x), float(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      input_.touchMove(kMouseTouch, toPixels(float(e.motion.x), float(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      // Ignoring a release without a recorded press keeps touchEnd paired with an earlier
      // touchBegin.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      input_.touchEnd(kMouseTouch, toPixels(float(e.button.x), float(e.button.y)));
      break;
    case SDL_FINGERDOWN: {
      const int id = freeFingerTouch();
      fingers_[e.tfinger.fingerId] = id;
      // SDL gives finger positions as 0..1 of the window, so they are multiplied by the pixel
      // size, not by the window scale.
      input_.touchBegin(id, {e.tfinger.x * pixels_.x, e.tfinger.y * pixels_.y});
      break;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      auto it = fingers_.find(e.tfinger.fingerId);
      if (it == fingers_.end()) break;
      const glm::vec2 p(e.tfinger.x * pixels_.x, e.tfinger.y * pixels_.y);
      if (e.type == SDL_FINGERMOTION) {
        input_.touchMove(it->second, p);
      } else {
        input_.touchEnd(it->second, p);
        // Erasing the finger frees its touch id for the next one to come down.
        fingers_.erase(it);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      // Keys let go while another window had the focus would otherwise stay held.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
      break;
    default:
      break;
  }
}

void InputDevices::handleTextKey(const SDL_Event& e) {
  using Kind = TextEvent::Kind;
  const SDL_Keysym& k = e.key.keysym;
  const bool ctrl = (k.mod & KMOD_CTRL) != 0;
  const bool shift = (k.mod & KMOD_SHIFT) != 0;
  // V is matched by the letter the layout gives, Insert by its place on the keyboard.
  if ((ctrl && k.sym == SDLK_v) || (shift && k.scancode == SDL_SCANCODE_INSERT)) {
    if (clipboard_) input_.addText(clipboard_());
    return;
  }
  switch (k.scancode) {
    case SDL_SCANCODE_BACKSPACE: input_.addTextEdit(Kind::Backspace); break;
    case SDL_SCANCODE_DELETE: input_.addTextEdit(Kind::Delete); break;
    case SDL_SCANCODE_LEFT: input_.addTextEdit(Kind::Left); break;
    case SDL_SCANCODE_RIGHT: input_.addTextEdit(Kind::Right); break;
    case SDL_SCANCODE_HOME: input_.addTextEdit(Kind::Home); break;
    case SDL_SCANCODE_END: input_.addTextEdit(Kind::End); break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      // Holding Enter submits once, unlike the editing keys above.
      if (!e.key.repeat) input_.addTextEdit(Kind::Submit);
      break;
    default: break;
  }
}

void InputDevices::followTextInputSwitch() {
  if (input_.textInputWanted() == textInputOn_) return;
  textInputOn_ = input_.textInputWanted();
  // Without a window there is no text input to switch (and no keyboard to show).
  if (!videoIsUp()) return;
  if (textInputOn_)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

int InputDevices::freeFingerTouch() const {
  // The lowest touch id above the mouse's that no finger holds now.
  int id = kMouseTouch + 1;
  // The map is ordered by finger, not by touch id, so passes repeat until one finds no match. With
  // touches 2 and 1 met in that order, the first pass moves id to 2, the second to 3, and the
  // third confirms 3.
  for (bool taken = true; taken;) {
    taken = false;
    for (const auto& [finger, touch] : fingers_)
      if (touch == id) {
        taken = true;
        ++id;
      }
  }
  return id;
}

// Several controls may feed one axis; the one pushed farthest wins, and the first in the table
// wins a tie.
float InputDevices::padAxis(std::string_view name) const {
  float best = 0.f;
  for (const auto& a : InputMap::padAxes()) {
    if (a.name != name) continue;
    auto it = padRaw_.find(a.axis);
    if (it == padRaw_.end()) continue;
    const float v = InputMap::padAxisValue(it->second, a.sign);
    if (std::abs(v) > std::abs(best)) best = v;
  }
  return best;
}

void InputDevices::onInput() {
  followTextInputSwitch();
  for (const auto& a : InputMap::keyAxes()) {
    const float keys = InputMap::axisFromKeys(a, input_);
    const float pad = padAxis(a.axis);
    // On equal strength the keys win, so full left on the keys beats full right on the stick.
    input_.setAxis(a.axis, std::abs(keys) >= std::abs(pad) ? keys : pad);
  }
  for (const auto& b : InputMap::keyButtons()) input_.setButton(b.button, input_.key(b.key));
  input_.setAxis("Mouse ScrollWheel", wheel_ * InputMap::kWheelStep);
  // Emptied each frame so that a wheel turn counts once: three notches give 0.3 for one frame,
  // then 0.
  wheel_ = 0.f;
}

}  // namespace engine
