#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/input/Input.h"

namespace engine {

// The text of a text input field being edited: UTF-8 with a caret between characters,
// and a limit on its length in characters (0: none). Typing and pasting insert at the
// caret; control characters (line breaks, tabs) and broken bytes are left out, and so
// is what would run past the limit.
class TextEditBuffer {
 public:
  struct Insertion {
    bool changed = false;
    bool hadBrokenBytes = false;
  };

  const std::string& text() const { return text_; }
  std::size_t length() const { return length_; }  // in characters
  std::size_t caret() const { return caret_; }
  std::size_t limit() const { return limit_; }

  // Replaces the text (cut to the limit) and puts the caret at its end.
  Insertion setText(std::string_view text);
  // A new limit cuts a longer text.
  void setLimit(std::size_t characters);
  void setCaret(std::size_t index);

  Insertion insert(std::string_view typed);
  // An editing key; true when the text changed (Submit changes nothing here).
  bool edit(TextEvent::Kind kind);

 private:
  void eraseChars(std::size_t from, std::size_t count);

  std::string text_;
  std::size_t length_ = 0, caret_ = 0, limit_ = 0;
};

}  // namespace engine
