/*
 * Compares byte by byte and lowers only `text`, so a capital letter in `prefix` would never match.
 */
#include "engine/core/TextMatch.h"

#include <cctype>

namespace engine {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace engine
