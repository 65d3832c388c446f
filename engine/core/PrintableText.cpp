/*
 * Makes text fit for one printed line by escaping control characters and backslashes, and shortens
 * long text before escaping it, so no escape is cut in half.
 */
#include "engine/core/PrintableText.h"

#include <cstdio>

namespace engine {

std::string escapeControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        // Where char is signed, UTF-8 bytes are negative and would pass as controls without the
        // cast.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
          out += hex;
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string quotedShort(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return escapeControls(text);
  // For "aé" and a limit of 2, text[2] is a continuation byte, so cut falls to 1 and the result is
  // "a...".
  std::size_t cut = maxBytes;
  // Back to the start of a UTF-8 character, not into its continuation bytes.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return escapeControls(text.substr(0, cut)) + "...";
}

}  // namespace engine
