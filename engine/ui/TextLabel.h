#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A text in its rectangle: letters `fontSize` UI units tall in the interface's font
// (UiFont), in its colour, placed by its alignment, broken between words at the
// rectangle's width while `wrap` is on. Text that does not fit runs out of the
// rectangle rather than being cut. Texts are UTF-8; broken bytes are reported and
// shown as U+FFFD, and letters the font lacks as "?".
class TextLabel : public Graphic {
 public:
  float fontSize = 30.f;
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1.f;
  // A text input field's caret, before this character (none: no caret).
  std::optional<std::size_t> caret;
  glm::vec4 caretColor{0.1f, 0.1f, 0.1f, 1.f};

  const std::string& text() const { return text_; }
  void setText(std::string_view text);

  // The text laid out in this label's rectangle as it stands now (nothing without a font).
  std::optional<TextLayout> layout(const RectFrame& frame) const;
  std::optional<TextLayout> layout() const;

  void paint(UiPainter& painter, const RectFrame& frame) const override;

 private:
  std::string text_;
};

}  // namespace engine
