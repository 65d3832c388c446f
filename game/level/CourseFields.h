#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string_view>

#include "game/common/ContentFields.h"

namespace game {

// Readers the course file and the course's builders share, over ContentFields: each
// reports what is wrong with the field and leaves `out` as it was.

// A list of three numbers.
bool readVec3(ContentFields& f, std::string_view name, glm::vec3& out);
// A colour written "#RRGGBB" or "#RRGGBBAA".
bool readColour(ContentFields& f, std::string_view name, glm::vec4& out);

// A value kept only when it passes `ok`; otherwise `rule` is reported.
template <class T, class Ok>
void readChecked(ContentFields& f, std::string_view name, T& out, Ok ok, std::string_view rule) {
  T value = out;
  if (!f.read(name, value)) return;
  if (!ok(value)) return f.error(name, rule);
  out = value;
}

}  // namespace game
