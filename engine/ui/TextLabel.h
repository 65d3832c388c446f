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
  bool bold = false;  // the bold face (titles)
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1.f;
  // A text input field's caret, before this character (none: no caret).
  std::optional<std::size_t> caret;
  glm::vec4 caretColor{0.1f, 0.1f, 0.1f, 1.f};

  const std::string& text() const { return text_; }
  void setText(std::string_view text);

  // The text laid out in this label's rectangle as it stands now (nothing without a
  // font). It is kept until the text, the rectangle's size or a setting changes.
  const TextLayout* layout(const RectFrame& frame) const;
  const TextLayout* layout() const;

  void paint(UiPainter& painter, const RectFrame& frame) const override;

 private:
  struct LayoutKey {
    float fontSize, lineSpacing;
    TextAlignment alignment;
    bool wrap, bold;
    glm::vec2 size, pivot;
    bool operator==(const LayoutKey&) const = default;
  };
  std::string text_;
  mutable std::optional<TextLayout> layout_;
  mutable LayoutKey laidOutFor_{};
};

}  // namespace engine
