#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/TextEditBuffer.h"

namespace engine {

class SceneObject;
class TextLabel;

// A field the player types into. A press on it gives it the typing focus (and puts the
// caret at the letter pressed); then typing, pasting and the editing keys change its
// text (see TextEditBuffer), shown in its text label with a blinking caret. It loses
// the focus to a press elsewhere, to Return, or when it is hidden; `onEndEdit` is told
// then. Lengths count characters, not bytes.
class TextInputField : public Component, public PointerTarget {
 public:
  using Listener = std::function<void(const std::string&)>;
  static constexpr double kBlinkSeconds = 0.5;  // real time, on and off

  Ref<TextLabel> textLabel;      // shows the text
  Ref<SceneObject> placeholder;  // shown while the text is empty
  bool interactable = true;
  std::vector<Listener> onValueChanged;
  std::vector<Listener> onEndEdit;

  const std::string& text() const { return buffer_.text(); }
  void setText(std::string_view text);
  std::size_t characterCount() const { return buffer_.length(); }
  std::size_t characterLimit() const { return buffer_.limit(); }
  void setCharacterLimit(std::size_t characters);
  std::size_t caret() const { return buffer_.caret(); }

  bool isFocused() const { return focused_; }
  // Takes or gives up the typing focus (through UiEvents; nothing without it).
  void focus();
  void blur();

  // One piece of typing (UiEvents hands the focused field the frame's typing).
  void type(const TextEvent& e);

  bool takesPointer() const override { return interactable; }
  void onPress(const PointerEvent& e) override;

  void onCreated() override;
  void onFrame() override;
  void onHidden() override;

 private:
  friend class UiEvents;
  void focusChanged(bool focused);
  void changed();
  void refresh();
  void report(const TextEditBuffer::Insertion& insertion);

  TextEditBuffer buffer_;
  bool focused_ = false;
  double focusedAt_ = 0;
};

}  // namespace engine
