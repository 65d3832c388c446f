#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text from outside made safe to print on one line: a backslash doubled, tab, line feed and
// carriage return as \t \n \r, other control bytes as \xNN. Printable bytes stay as they are.
std::string escapeControls(std::string_view text);

// The same, and cut to about `maxBytes` (at a character boundary, "..." added) so that a
// message quoting a line of a file stays short.
std::string quotedShort(std::string_view text, std::size_t maxBytes);

}  // namespace engine
