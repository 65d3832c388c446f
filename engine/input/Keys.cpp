/*
 * Turns keys into names and back through one table, where a key's enum value is its index, so the
 * table must keep the enum's order.
 */
#include "engine/input/Keys.h"

#include <array>

namespace engine {
namespace {
constexpr std::array<std::string_view, std::size_t(Key::Count)> kNames = {
    "A",     "D",      "S",      "W",         "R",      "T",        "Left",     "Right",
    "Up",    "Down",   "Space",  "Escape",    "Return", "Tab",      "Backspace", "PageUp",
    "PageDown", "LeftShift", "RightShift", "F3", "F11"};
}

std::string_view keyName(Key key) {
  const auto i = std::size_t(key);
  return i < kNames.size() ? kNames[i] : "?";
}

std::optional<Key> keyFromName(std::string_view name) {
  // An alias missing from the table, so keyName gives "Escape" for this key.
  if (name == "Back") return Key::Escape;
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return Key(i);
  return std::nullopt;
}

}  // namespace engine
