/*
 * Reads vectors and colours out of content fields, writing the result only once the whole value
 * has proved good, so callers can pass in a default.
 */
#include "game/level/CourseFields.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace game {

bool readVec3(ContentFields& f, std::string_view name, glm::vec3& out) {
  std::vector<float> v;
  if (!f.read(name, v)) return false;
  if (v.size() != 3) {
    f.error(name, "needs 3 numbers, has " + std::to_string(v.size()));
    return false;
  }
  out = {v[0], v[1], v[2]};
  return true;
}

bool readColour(ContentFields& f, std::string_view name, glm::vec4& out) {
  std::string text;
  if (!f.read(name, text)) return false;
  // Checking every character first matters because strtoul would also accept a sign, spaces or
  // "0x".
  const bool wellFormed = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                          text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!wellFormed) {
    f.error(name, "\"" + text + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
    return false;
  }
  const unsigned long v = std::strtoul(text.c_str() + 1, nullptr, 16);
  // Six digits get full alpha: "#FF8000" gives 0xFF8000, shifted to 0xFF8000FF, whose top byte is
  // red.
  const unsigned long rgba = text.size() == 7 ? (v << 8) | 0xFFu : v;
  out = glm::vec4(float((rgba >> 24) & 0xFF), float((rgba >> 16) & 0xFF), float((rgba >> 8) & 0xFF),
                  float(rgba & 0xFF)) /
        255.f;
  return true;
}

}  // namespace game
