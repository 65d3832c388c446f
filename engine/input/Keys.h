#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the game and its scripts know. Escape is also the Android back key.
enum class Key {
  A, D, S, W, R, T,
  Left, Right, Up, Down,
  Space, Escape, Return, Tab, Backspace,
  PageUp, PageDown, LeftShift, RightShift,
  F3, F11,
  Count
};

std::string_view keyName(Key key);
// By name, as scripts write them ("R", "LeftShift", "PageUp", "Escape" or "Back").
std::optional<Key> keyFromName(std::string_view name);

}  // namespace engine
