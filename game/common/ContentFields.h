#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/EnumNames.h"

namespace game {

// Reads the fields of one JSON object of a content file. Each problem is reported with
// Log::report, naming the file and the field ("Ad_Configs.json: M_Ad_ButtonAction[4].IsActive:
// not true or false"), and leaves the caller's value as it was, so bad content costs only
// the fields that are wrong.
class ContentFields {
 public:
  enum class Missing { Error, Allowed };

  // `path` is where the object sits in the file ("" for the top level).
  ContentFields(const nlohmann::json& object, std::string file, std::string path = {},
                Missing missing = Missing::Error);
  ContentFields(const ContentFields&) = delete;
  ContentFields& operator=(const ContentFields&) = delete;

  // Each sets `out` when the field is there with the right kind and returns whether it did.
  // A number must fit the type it is read into (32 bits for int, the range of a float).
  bool read(std::string_view name, int& out);
  bool read(std::string_view name, float& out);
  bool read(std::string_view name, bool& out);
  bool read(std::string_view name, std::string& out);
  bool read(std::string_view name, std::vector<int>& out);
  bool read(std::string_view name, std::vector<float>& out);
  bool read(std::string_view name, std::vector<std::string>& out);
  // An enumeration, written as the name of its value.
  template <class E>
  bool readEnum(std::string_view name, E& out) {
    std::string text;
    if (!read(name, text)) return false;
    if (auto value = enumFromName<E>(text)) {
      out = *value;
      return true;
    }
    error(name, "\"" + text + "\" is not one of " + namesOf<E>());
    return false;
  }
  // A field holding an object or an array, for nested records; null when it is missing or
  // of another kind.
  const nlohmann::json* object(std::string_view name);
  const nlohmann::json* array(std::string_view name);

  // Where a field of this object sits: "<path>.<name>", or "<name>" at the top level.
  std::string fieldPath(std::string_view name) const;
  const std::string& file() const { return file_; }
  void error(std::string_view field, std::string_view problem);
  // Reports the fields that nothing asked for (a misspelt name loses its value otherwise).
  void reportUnknownFields();

 private:
  template <class E>
  static std::string namesOf() {
    std::string all;
    for (auto n : EnumNames<E>::names) all += (all.empty() ? "" : ", ") + std::string(n);
    return all;
  }
  const nlohmann::json* field(std::string_view name);
  const nlohmann::json* fieldOfKind(std::string_view name, bool (nlohmann::json::*is)() const,
                                    std::string_view problem);
  // Reads a field through `convert`, which gives nothing for a value of the wrong kind.
  template <class T, class Convert>
  bool readAs(std::string_view name, T& out, Convert convert, std::string_view problem);

  const nlohmann::json& object_;
  std::string file_;
  std::string path_;
  Missing missing_;
  std::set<std::string, std::less<>> asked_;
};

}  // namespace game
