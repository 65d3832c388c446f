#pragma once

#include <string_view>

namespace engine {

// Whether `text` starts with `prefix`, letters compared without case; `prefix` is written in
// lower case ("https://").
bool startsWithNoCase(std::string_view text, std::string_view prefix);

}  // namespace engine
