/*
 * Decodes, counts, checks and encodes UTF-8. The reading functions all step through one decoder,
 * so they agree on where each character begins. Broken input still moves the position by at least
 * one byte, which is what brings their loops to an end.
 */
#include "engine/core/Utf8.h"

namespace engine::utf8 {

// The first byte is read unchecked, so the caller must keep `i` below the text's size.
char32_t next(std::string_view text, std::size_t& i) {
  const auto b = static_cast<unsigned char>(text[i++]);
  if (b < 0x80) return b;
  int extra;
  char32_t c;
  char32_t least;  // the smallest value that needs this many bytes
  if (b >= 0xC2 && b <= 0xDF) {
    extra = 1, c = b & 0x1F, least = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    extra = 2, c = b & 0x0F, least = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    extra = 3, c = b & 0x07, least = 0x10000;
  } else {
    return kReplacement;  // a continuation byte or a lead byte that cannot start anything
  }
  for (; extra > 0; --extra) {
    // A sequence cut short is one broken character; the byte that cut it reads anew.
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  // The lead byte alone lets some bad forms through: E0 80 80 decodes to 0, ED A0 80 to the
  // surrogate D800 and F4 90 80 80 to 0x110000.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
  return c;
}

std::size_t length(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++n) next(text, i);
  return n;
}

std::size_t offsetOf(std::string_view text, std::size_t index) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < index && i < text.size(); ++n) next(text, i);
  return i;
}

bool valid(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t at = i;
    // A genuine U+FFFD decodes to the same value as a broken sequence, so the bytes just read tell
    // them apart.
    if (next(text, i) == kReplacement && text.substr(at, i - at) != "\xEF\xBF\xBD") return false;
  }
  return true;
}

void append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

std::string repaired(std::string_view text) {
  std::string out;
  // Only a first guess: one stray byte grows to three.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) append(out, next(text, i));
  return out;
}

}  // namespace engine::utf8
