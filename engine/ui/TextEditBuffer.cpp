/*
 * Edits UTF-8 text by character index, turning indexes into byte offsets only where the string is
 * cut or joined. Each change keeps length_ equal to the character count and caret_ no greater than
 * it. Setting text is an insertion into an emptied buffer, so it gets the same filtering and limit
 * as typing.
 */
#include "engine/ui/TextEditBuffer.h"

#include <algorithm>

#include "engine/core/Utf8.h"

namespace engine {

TextEditBuffer::Insertion TextEditBuffer::setText(std::string_view text) {
  text_.clear();
  length_ = caret_ = 0;
  return insert(text);
}

void TextEditBuffer::setLimit(std::size_t characters) {
  limit_ = characters;
  if (limit_ > 0 && length_ > limit_) {
    // Cutting at a character's offset never splits its bytes.
    text_.resize(utf8::offsetOf(text_, limit_));
    length_ = limit_;
    caret_ = std::min(caret_, length_);
  }
}

void TextEditBuffer::setCaret(std::size_t index) { caret_ = std::min(index, length_); }

TextEditBuffer::Insertion TextEditBuffer::insert(std::string_view typed) {
  Insertion result;
  std::string kept;
  std::size_t added = 0;
  for (std::size_t i = 0; i < typed.size();) {
    const std::size_t at = i;
    const char32_t c = utf8::next(typed, i);
    // The decoder gives the replacement character for broken bytes too; only a properly encoded
    // one has these three bytes, and it is kept.
    if (c == utf8::kReplacement && typed.substr(at, i - at) != "\xEF\xBF\xBD") {
      result.hadBrokenBytes = true;
      continue;
    }
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) continue;  // control characters
    // With a limit of 5 and 4 characters held, "abc" adds only "a".
    if (limit_ > 0 && length_ + added >= limit_) break;
    kept.append(typed.substr(at, i - at));
    ++added;
  }
  if (added == 0) return result;
  text_.insert(utf8::offsetOf(text_, caret_), kept);
  length_ += added;
  caret_ += added;
  result.changed = true;
  return result;
}

// Callers ensure the range lies within the text and move the caret themselves.
void TextEditBuffer::eraseChars(std::size_t from, std::size_t count) {
  const std::size_t begin = utf8::offsetOf(text_, from);
  const std::size_t end = utf8::offsetOf(text_, from + count);
  text_.erase(begin, end - begin);
  length_ -= count;
}

bool TextEditBuffer::edit(TextEvent::Kind kind) {
  using Kind = TextEvent::Kind;
  switch (kind) {
    case Kind::Backspace:
      if (caret_ == 0) return false;
      eraseChars(--caret_, 1);
      return true;
    case Kind::Delete:
      if (caret_ >= length_) return false;
      eraseChars(caret_, 1);
      return true;
    // Caret moves return false, because the result speaks only of the text.
    case Kind::Left: caret_ = caret_ > 0 ? caret_ - 1 : 0; return false;
    case Kind::Right: caret_ = std::min(caret_ + 1, length_); return false;
    case Kind::Home: caret_ = 0; return false;
    case Kind::End: caret_ = length_; return false;
    case Kind::Text:
    case Kind::Submit: return false;
  }
  return false;
}

}  // namespace engine
