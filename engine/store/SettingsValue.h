#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// A stored setting: a 32-bit signed integer or a text. A key holds one of them at a time.
using SettingsValue = std::variant<std::int32_t, std::string>;
// Every stored setting by key (looked up with string views, no copies).
using SettingsValues = std::map<std::string, SettingsValue, std::less<>>;

}  // namespace engine
