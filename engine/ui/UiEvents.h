#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/module/ModuleHost.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;
class Canvas;
class Component;
class Graphic;
class TextInputField;
struct Touch;

// Delivers the pointers to the user interface, in the input phase after the devices and
// the script have had their turn: each touch (the mouse is touch 0) that comes down is
// hit-tested (UiHit) and its press, drags and release go to the pointer target it
// landed on; a touch that comes down and lifts within one frame is a whole tap. A press
// also moves the typing focus: to the text input field it landed on, or to none; the
// focused field then gets the frame's typing (Input::textEvents).
//
// Scripts' fingers are touches too (from kFirstScriptFinger on), so a scripted press
// lands wherever a real finger's would. They come down and lift at the start of the
// module's next input phase: in the same frame when a script moves them, since the
// script runner's turn comes first.
class UiEvents : public EngineModule {
 public:
  static constexpr int kFirstScriptFinger = 100;

  explicit UiEvents(ModuleHost& host);
  ~UiEvents() override;
  UiEvents(const UiEvents&) = delete;
  UiEvents& operator=(const UiEvents&) = delete;

  // Adds the module; add it after the input devices and the script runner.
  static UiEvents& install(ModuleHost& host);
  static UiEvents* current() { return current_; }

  void onInput() override;

  // A finger that comes down at a pixel and lifts within one frame.
  void tapFinger(glm::vec2 pixel);
  // A finger that stays down until lifted; returns its touch id.
  int putFingerDown(glm::vec2 pixel);
  void liftFinger(int touchId);

  // The text input field that takes typing (none: nullptr).
  TextInputField* focused() const { return focused_.get(); }
  void focus(TextInputField* field);

  // Types `text` into the focused text input field, tapping the only shown one first
  // when none has the focus, as a player would (the script command `type`). Returns
  // what stood in the way ("" when the text went in): no field shown, several shown,
  // or the one shown covered.
  std::string typeText(const std::string& text);

 private:
  struct Press {
    Ref<Component> target;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    Ref<Camera> camera;
    glm::vec2 pressPosition{0.f};
    glm::vec2 last{0.f};
  };
  void press(const Touch& t);
  void drag(Press& p, const Touch& t);
  void release(const Touch& t, bool click);
  int freeFinger() const;
  void moveScriptFingers();

  ModuleHost& host_;
  struct FingerMove {
    int id;
    glm::vec2 at;
    bool down, lift;
  };
  std::map<int, Press> presses_;
  std::vector<Touch> touches_;  // this frame's, as the input phase began
  std::vector<FingerMove> fingerMoves_;
  Ref<TextInputField> focused_;
  static inline UiEvents* current_ = nullptr;
};

}  // namespace engine
