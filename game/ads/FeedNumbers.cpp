/*
 * Turns feed text into integers, strictly: the whole text must be used up, or the result is a
 * failure that quotes the text as it was written. The list form cuts at each "_" and passes every
 * piece to the single-integer form, so both accept the same signs and blanks.
 */
#include "game/ads/FeedNumbers.h"

#include <charconv>
#include <string>

namespace game {
namespace {

// Blanks: space and the control characters tab to carriage return.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

engine::Result<int> parseFeedInteger(std::string_view text) {
  using R = engine::Result<int>;
  // Trimming works on a copy of the view, so the errors can still quote the original with its
  // blanks. " +12 " becomes "+12", then "12", then 12.
  std::string_view t = text;
  while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
  while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
  if (t.empty()) return R::failure(text.empty() ? "empty, not an integer" : quoted(text) + " is blank, not an integer");
  // from_chars takes a minus but not a plus; a plus must be followed by a digit.
  if (t.front() == '+') {
    t.remove_prefix(1);
    // Without the digit test "+-3" would lose its plus and be read as -3.
    if (t.empty() || t.front() < '0' || t.front() > '9') return R::failure(quoted(text) + " is not an integer");
  }
  int value = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (error == std::errc::result_out_of_range) return R::failure(quoted(text) + " is beyond the range of an integer");
  // A number followed by anything else stops the parse early: "12a" ends at the "a", so it fails.
  if (error != std::errc() || end != t.data() + t.size()) return R::failure(quoted(text) + " is not an integer");
  return value;
}

engine::Result<std::vector<int>> parseFeedIntegerList(std::string_view text) {
  using R = engine::Result<std::vector<int>>;
  std::vector<int> values;
  std::size_t start = 0;
  for (int piece = 1;; ++piece) {
    const std::size_t end = text.find('_', start);
    // After a trailing "_" the start equals the text's length, which substr allows; the last piece
    // is then empty and fails. In "3__7" the second piece is the empty one.
    const std::string_view part = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    auto value = parseFeedInteger(part);
    if (!value) {
      if (text.empty()) return R::failure("empty, not a list of integers");
      return R::failure("piece " + std::to_string(piece) + " of " + quoted(text) + ": " + value.error());
    }
    values.push_back(*value);
    if (end == std::string_view::npos) return values;
    start = end + 1;
  }
}

}  // namespace game
