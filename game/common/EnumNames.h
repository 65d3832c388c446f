#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Names of an enumeration's values, for content files and logs. Each enumeration that is
// written by name specialises EnumNames with a `names` array in value order.
template <class E>
struct EnumNames;

// How many values the enumeration has (the size of a table indexed by it).
template <class E>
constexpr int enumCount() {
  return int(EnumNames<E>::names.size());
}

template <class E>
constexpr bool isEnumValue(E value) {
  return int(value) >= 0 && int(value) < enumCount<E>();
}

// The value's name; a value outside the enumeration reads as its number.
template <class E>
std::string enumName(E value) {
  return isEnumValue(value) ? std::string(EnumNames<E>::names[std::size_t(value)]) : std::to_string(int(value));
}

template <class E>
std::optional<E> enumFromName(std::string_view name) {
  for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i)
    if (EnumNames<E>::names[i] == name) return E(int(i));
  return std::nullopt;
}

}  // namespace game
