/*
 * Loads JSON text and reads typed fields from an object, logging each problem with file and field
 * path. The `read` overloads, `object` and `array` all go through `field`, which notes the name as
 * asked for and deals with absence. A failed read returns false and leaves the caller's variable
 * as it was, so defaults set beforehand survive. `reportUnknownFields` compares the object's keys
 * with the names asked for, so it belongs after the last read.
 */
#include "game/ads/ContentFields.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace game {

using nlohmann::json;

namespace {
// A JSON whole number that fits in 32 bits.
std::optional<int> asInt(const json& v) {
  // Unsigned numbers need their own branch first: read as long long, 18446744073709551615 would
  // become -1 and pass the range test below.
  if (v.is_number_unsigned())
    return v.get<unsigned long long>() <= unsigned(std::numeric_limits<int>::max()) ? std::optional(v.get<int>())
                                                                                   : std::nullopt;
  // A number written with a fraction is a floating-point value in the library, so 3.0 is refused
  // too.
  if (!v.is_number_integer()) return std::nullopt;
  const auto n = v.get<long long>();
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
  return int(n);
}
}  // namespace

std::optional<std::string> readContentText(const std::string& path) {
  // Binary mode keeps the bytes as stored, without line-end conversion.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::report(engine::LogLevel::Error, path + ": cannot be read");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool parseContentObject(std::string_view text, const std::string& file, json& out) {
  try {
    // When parsing throws, `out` keeps its old value; when the text is valid JSON but not an
    // object, `out` already holds it although the result is false.
    out = json::parse(text);
  } catch (const json::parse_error& e) {
    engine::Log::report(engine::LogLevel::Error, file + ": not JSON (" + e.what() + ")");
    return false;
  }
  if (!out.is_object()) {
    engine::Log::report(engine::LogLevel::Error, file + ": not a JSON object");
    return false;
  }
  return true;
}

ContentFields::ContentFields(const json& object, std::string file, std::string path, Missing missing)
    : object_(object), file_(std::move(file)), path_(std::move(path)), missing_(missing) {}

std::string ContentFields::fieldPath(std::string_view name) const {
  // Field "b" under path "a" is reported as "a.b"; at the top level the name stands alone.
  return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

void ContentFields::error(std::string_view field, std::string_view problem) {
  ++errors_;
  engine::Log::report(engine::LogLevel::Error, file_ + ": " + fieldPath(field) + ": " + std::string(problem));
}

const json* ContentFields::field(std::string_view name) {
  // Noted before the lookup, so asking for an absent field counts as well.
  asked_.emplace(name);
  const auto it = object_.find(name);
  if (it != object_.end()) return &*it;
  // Absence is reported here or deliberately not at all, so callers return on null without adding
  // an error.
  if (missing_ == Missing::Error) error(name, "missing");
  return nullptr;
}

bool ContentFields::read(std::string_view name, int& out) {
  const json* v = field(name);
  if (!v) return false;
  if (auto n = asInt(*v)) {
    out = *n;
    return true;
  }
  error(name, "not a whole number that fits in 32 bits");
  return false;
}

bool ContentFields::read(std::string_view name, float& out) {
  const json* v = field(name);
  if (!v) return false;
  // Whole numbers are accepted too: 5 reads as 5.0.
  if (!v->is_number()) {
    error(name, "not a number");
    return false;
  }
  out = v->get<float>();
  return true;
}

bool ContentFields::read(std::string_view name, bool& out) {
  const json* v = field(name);
  if (!v) return false;
  if (!v->is_boolean()) {
    error(name, "not true or false");
    return false;
  }
  out = v->get<bool>();
  return true;
}

bool ContentFields::read(std::string_view name, std::string& out) {
  const json* v = field(name);
  if (!v) return false;
  if (!v->is_string()) {
    error(name, "not a text");
    return false;
  }
  out = v->get<std::string>();
  return true;
}

bool ContentFields::read(std::string_view name, std::vector<int>& out) {
  const json* v = field(name);
  if (!v) return false;
  // Collected aside first, so [1, "x", 3] fails without leaving a lone 1 in `out`. An empty list
  // is valid and empties `out`.
  std::vector<int> values;
  bool ok = v->is_array();
  for (std::size_t i = 0; ok && i < v->size(); ++i) {
    const auto n = asInt((*v)[i]);
    ok = n.has_value();
    if (ok) values.push_back(*n);
  }
  if (!ok) {
    error(name, "not a list of whole numbers");
    return false;
  }
  out = std::move(values);
  return true;
}

bool ContentFields::read(std::string_view name, std::vector<std::string>& out) {
  const json* v = field(name);
  if (!v) return false;
  std::vector<std::string> values;
  bool ok = v->is_array();
  for (std::size_t i = 0; ok && i < v->size(); ++i) {
    ok = (*v)[i].is_string();
    if (ok) values.push_back((*v)[i].get<std::string>());
  }
  if (!ok) {
    error(name, "not a list of texts");
    return false;
  }
  out = std::move(values);
  return true;
}

// Null stands for both a missing field and one of the wrong type; the latter is reported whatever
// the missing-field setting.
const json* ContentFields::object(std::string_view name) {
  const json* v = field(name);
  if (v && !v->is_object()) {
    error(name, "not an object");
    return nullptr;
  }
  return v;
}

const json* ContentFields::array(std::string_view name) {
  const json* v = field(name);
  if (v && !v->is_array()) {
    error(name, "not a list");
    return nullptr;
  }
  return v;
}

void ContentFields::reportUnknownFields() {
  // Each leftover key also raises the error count, through `error`.
  for (const auto& [key, value] : object_.items())
    if (!asked_.contains(key)) error(key, "not a field of this record");
}

}  // namespace game
