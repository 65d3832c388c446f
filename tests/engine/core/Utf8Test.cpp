/*
 * Decodes well-formed and broken byte strings and compares the result with the expected
 * characters. One table drives next, length, valid and repaired together, so the four must agree
 * on where a broken sequence ends. A second test covers byte offsets and encoding.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Utf8Case {
  const char* what;
  std::string_view bytes;
  std::u32string characters;
};

const Utf8Case kCases[] = {
    {"plain letters", "Rider", U"Rider"},
    {"two, three and four bytes", "\xC3\xAB\xE2\x82\xAC\xF0\x9F\x8F\x8D", U"\u00EB\u20AC\U0001F3CD"},
    {"a stray continuation byte", "a\x80" "b", U"a\uFFFDb"},
    {"a sequence cut short reads the next byte anew", "\xE2\x82" "a", U"\uFFFDa"},
    {"cut short at the end", "ab\xF0\x9F", U"ab\uFFFD"},
    {"an overlong form", "\xC0\xAF", U"\uFFFD\uFFFD"},
    {"an overlong form of three bytes", "\xE0\x80\xAF", U"\uFFFD"},
    {"a surrogate", "\xED\xA0\x80", U"\uFFFD"},
    {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
    {"a byte that starts nothing", "\xFF", U"\uFFFD"},
};

TEST(Utf8, ReadsCharactersAndEachBrokenSequenceAsOneReplacement) {
  for (const Utf8Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::u32string got;
    // next moves i past what it read, so the loop has no step of its own; it must advance on
    // broken bytes too or this never ends.
    for (std::size_t i = 0; i < c.bytes.size();) got += utf8::next(c.bytes, i);
    EXPECT_EQ(got, c.characters);
    EXPECT_EQ(utf8::length(c.bytes), c.characters.size());
    // No row contains a genuine U+FFFD, so finding one means the bytes were broken.
    const bool broken = c.characters.find(U'\uFFFD') != std::u32string::npos;
    EXPECT_EQ(utf8::valid(c.bytes), !broken);
    EXPECT_TRUE(utf8::valid(utf8::repaired(c.bytes)));
    // Repairing swaps a broken sequence for one character, so the count stays the same.
    EXPECT_EQ(utf8::length(utf8::repaired(c.bytes)), c.characters.size());
  }
}

TEST(Utf8, OffsetsOfCharacters) {
  const std::string_view zoe = "Zo\xC3\xAB!";
  EXPECT_EQ(utf8::offsetOf(zoe, 0), 0u);
  EXPECT_EQ(utf8::offsetOf(zoe, 2), 2u);
  // The third character takes two bytes, 2 and 3, so the next one starts at 4.
  EXPECT_EQ(utf8::offsetOf(zoe, 3), 4u);
  // An index past the last character gives the end of the string.
  EXPECT_EQ(utf8::offsetOf(zoe, 9), zoe.size());
  std::string out;
  for (char32_t c : std::u32string(U"Zo\u00EB\U0001F3CD")) utf8::append(out, c);
  EXPECT_EQ(out, "Zo\xC3\xAB\xF0\x9F\x8F\x8D");
}

}  // namespace
