#include "game/common/ContentFile.h"

#include <optional>

#include "engine/core/FileReading.h"
#include "engine/core/Log.h"

namespace game {
namespace {

using nlohmann::json;
using R = engine::Result<json>;

// Finds where and why a parse failed. The parser's own exceptions name the place only for
// some faults (not for a number beyond a double's range), so the text is read once more
// through a handler that keeps the position of the first fault.
class FaultFinder : public nlohmann::json_sax<json> {
 public:
  std::size_t position = 0;
  std::string what;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception& e) override {
    position = at;
    what = e.what();
    return false;
  }
};

// "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ..." is
// told as "syntax error ...": the place is given separately.
std::string plainReason(std::string what) {
  if (what.starts_with("[json.exception.")) {
    const std::size_t close = what.find("] ");
    if (close != std::string::npos) what.erase(0, close + 2);
  }
  if (what.starts_with("parse error")) {
    const std::size_t colon = what.find(": ");
    if (colon != std::string::npos) what.erase(0, colon + 2);
  }
  return what;
}

// "line L, column C" of the byte at `position` (1-based, counted in bytes).
std::string placeOf(std::string_view text, std::size_t position) {
  if (position > 0) --position;  // the parser counts the byte it stopped on as read
  position = std::min(position, text.size());
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < position; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

R failure(const std::string& file, const std::string& problem) {
  const std::string why = file + ": " + problem;
  engine::Log::report(engine::LogLevel::Error, why);
  return R::failure(why);
}

}  // namespace

R parseContentObject(std::string_view text, const std::string& file) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception&) {
    FaultFinder finder;
    json::sax_parse(text, &finder);
    if (finder.what.empty()) return failure(file, "not JSON");
    return failure(file, "not JSON: " + placeOf(text, finder.position) + ": " + plainReason(finder.what));
  }
  if (!root.is_object()) return failure(file, "not a JSON object");
  return root;
}

R loadContentObject(const std::string& path) {
  auto text = engine::readRegularFile(path, kMaxContentBytes);
  if (!text) return failure(path, text.error());
  return parseContentObject(text.value(), path);
}

}  // namespace game
