#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 text as characters (code points). Broken sequences -- a stray continuation byte,
// a sequence cut short, an overlong form, a surrogate or a value past U+10FFFF -- read
// as one U+FFFD each, so nothing outside can make text code read past its end.
namespace utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

// The character at byte `i`; `i` moves past it (at least one byte).
char32_t next(std::string_view text, std::size_t& i);
// How many characters the text holds.
std::size_t length(std::string_view text);
// The byte where character `index` starts (the text's size when past its end).
std::size_t offsetOf(std::string_view text, std::size_t index);
// Whether the text is well-formed UTF-8.
bool valid(std::string_view text);
// The text with each broken sequence replaced by U+FFFD.
std::string repaired(std::string_view text);
void append(std::string& out, char32_t c);

}  // namespace utf8
}  // namespace engine
