/*
 * Reads a vehicle's colours and extra parts from its content fields. Each colour passes through
 * parseColour, which writes its result only on success, so a bad value leaves the default
 * standing.
 */
#include "game/vehicles/VehicleLook.h"

#include <string>
#include <vector>

#include "game/common/ContentFields.h"

namespace game {

namespace {

// Returns -1 for a character that is no hex digit; both letter cases are accepted.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void readColour(ContentFields& f, std::string_view name, glm::vec4& out) {
  std::string text;
  if (!f.read(name, text)) return;
  if (!parseColour(text, out)) f.error(name, "\"" + text + "\" is not a colour like \"#FF8A1F\"");
}

}  // namespace

bool parseColour(std::string_view text, glm::vec4& out) {
  if (text.size() != 7 || text[0] != '#') return false;
  // Channels are gathered here first so that a bad later digit cannot leave out half written.
  float channels[3];
  for (int i = 0; i < 3; ++i) {
    const int hi = hexDigit(text[std::size_t(1 + 2 * i)]), lo = hexDigit(text[std::size_t(2 + 2 * i)]);
    if (hi < 0 || lo < 0) return false;
    // "8A" gives 8 * 16 + 10 = 138, and 138 / 255 is about 0.54.
    channels[i] = float(hi * 16 + lo) / 255.f;
  }
  out = {channels[0], channels[1], channels[2], 1.f};
  return true;
}

void VehicleColours::read(ContentFields& f) {
  readColour(f, "paint", paint);
  readColour(f, "accent", accent);
  readColour(f, "rims", rims);
  f.read("stripes", stripes);
  std::vector<std::string> names;
  if (!f.read("extras", names)) return;
  for (const std::string& name : names) {
    // Each name sets the bit at its enum position, so scoop (1) adds 2 and a repeated name changes
    // nothing. An unknown name is reported and the rest still count.
    if (auto e = enumFromName<LookExtra>(name))
      extras |= 1u << unsigned(*e);
    else
      f.error("extras", "\"" + name + "\" is not an extra part");
  }
}

}  // namespace game
