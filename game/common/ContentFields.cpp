/*
 * Turns the members of one parsed JSON object into typed C++ values, reporting whatever does not
 * fit instead of throwing. A read looks its name up through field(), which also remembers it in
 * asked_, then hands the value to a small converter that yields nothing for the wrong kind.
 * readAs() reports that and writes its output only on success. Because asked_ fills up as reads
 * happen, reportUnknownFields() has to come after the last of them. The JSON object is held by
 * reference, so it must outlive the reader.
 */
#include "game/common/ContentFields.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace game {

using nlohmann::json;

namespace {
// A JSON whole number that fits in 32 bits.
std::optional<int> asInt(const json& v) {
  // The parser stores whole numbers without a minus sign as unsigned, and is_number_integer() is
  // true for those too, so they are tested first: one beyond the range of long long would wrap in
  // the signed path below. 3000000000 is refused here, as the largest int is 2147483647.
  if (v.is_number_unsigned())
    return v.get<unsigned long long>() <= unsigned(std::numeric_limits<int>::max()) ? std::optional(v.get<int>())
                                                                                   : std::nullopt;
  // 5.0 is held as a floating-point number, so it is refused as well.
  if (!v.is_number_integer()) return std::nullopt;
  const auto n = v.get<long long>();
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
  return int(n);
}
}  // namespace

ContentFields::ContentFields(const json& object, std::string file, std::string path, Missing missing)
    : object_(object), file_(std::move(file)), path_(std::move(path)), missing_(missing) {}

std::string ContentFields::fieldPath(std::string_view name) const {
  return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

void ContentFields::error(std::string_view field, std::string_view problem) {
  engine::Log::report(engine::LogLevel::Error, file_ + ": " + fieldPath(field) + ": " + std::string(problem));
}

const json* ContentFields::field(std::string_view name) {
  // The name is noted even when the field is missing or of the wrong kind, so a known field is not
  // reported a second time as unknown.
  asked_.emplace(name);
  const auto it = object_.find(name);
  if (it != object_.end()) return &*it;
  if (missing_ == Missing::Error) error(name, "missing");
  return nullptr;
}

template <class T, class Convert>
bool ContentFields::readAs(std::string_view name, T& out, Convert convert, std::string_view problem) {
  const json* v = field(name);
  if (!v) return false;
  std::optional<T> value = convert(*v);
  if (!value) {
    error(name, problem);
    return false;
  }
  out = std::move(*value);
  return true;
}

namespace {

template <class T>
std::optional<T> asKind(const json& v, bool (json::*is)() const) {
  // The kind is tested first because get() throws on a mismatch. is_number() also holds for whole
  // numbers, so 3 reads as 3.0.
  return (v.*is)() ? std::optional<T>(v.get<T>()) : std::nullopt;
}

// A JSON list whose every item `convert` accepts.
template <class T, class Convert>
std::optional<std::vector<T>> asList(const json& v, Convert convert) {
  if (!v.is_array()) return std::nullopt;
  std::vector<T> values;
  for (const json& item : v) {
    std::optional<T> one = convert(item);
    // One bad item refuses the whole list; an empty list is accepted and gives an empty vector.
    if (!one) return std::nullopt;
    values.push_back(std::move(*one));
  }
  return values;
}

std::optional<std::string> asText(const json& v) { return asKind<std::string>(v, &json::is_string); }
// Read as a double first: casting one beyond a float's range to float is undefined.
std::optional<double> asNumber(const json& v) { return asKind<double>(v, &json::is_number); }
bool fitsFloat(double v) { return std::fabs(v) <= double(std::numeric_limits<float>::max()); }
constexpr std::string_view kTooLarge = "not a number a float can hold";

}  // namespace

bool ContentFields::read(std::string_view name, int& out) {
  return readAs(name, out, asInt, "not a whole number that fits in 32 bits");
}

bool ContentFields::read(std::string_view name, float& out) {
  double value = 0.0;
  if (!readAs(name, value, asNumber, "not a number")) return false;
  // Checked on the local double, so 1e39 is reported and `out` keeps its old value.
  if (!fitsFloat(value)) {
    error(name, kTooLarge);
    return false;
  }
  out = float(value);
  return true;
}

bool ContentFields::read(std::string_view name, bool& out) {
  return readAs(name, out, [](const json& v) { return asKind<bool>(v, &json::is_boolean); }, "not true or false");
}

bool ContentFields::read(std::string_view name, std::string& out) { return readAs(name, out, asText, "not a text"); }

bool ContentFields::read(std::string_view name, std::vector<int>& out) {
  return readAs(name, out, [](const json& v) { return asList<int>(v, asInt); }, "not a list of whole numbers");
}

bool ContentFields::read(std::string_view name, std::vector<float>& out) {
  std::vector<double> values;
  if (!readAs(name, values, [](const json& v) { return asList<double>(v, asNumber); }, "not a list of numbers"))
    return false;
  if (!std::all_of(values.begin(), values.end(), fitsFloat)) {
    error(name, kTooLarge);
    return false;
  }
  out.assign(values.begin(), values.end());
  return true;
}

bool ContentFields::read(std::string_view name, std::vector<std::string>& out) {
  return readAs(name, out, [](const json& v) { return asList<std::string>(v, asText); }, "not a list of texts");
}

const json* ContentFields::fieldOfKind(std::string_view name, bool (json::*is)() const, std::string_view problem) {
  const json* v = field(name);
  // field() has already dealt with a missing field, so only a wrong kind is reported here.
  if (v && !(v->*is)()) {
    error(name, problem);
    return nullptr;
  }
  return v;
}

const json* ContentFields::object(std::string_view name) { return fieldOfKind(name, &json::is_object, "not an object"); }
const json* ContentFields::array(std::string_view name) { return fieldOfKind(name, &json::is_array, "not a list"); }

void ContentFields::reportUnknownFields() {
  // Only this object's own names are checked; a nested object needs a ContentFields of its own.
  for (const auto& [key, value] : object_.items())
    if (!asked_.contains(key)) error(key, "not a field of this record");
}

}  // namespace game
