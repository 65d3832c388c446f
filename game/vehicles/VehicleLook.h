#pragma once

#include <array>
#include <glm/vec4.hpp>
#include <string_view>

#include "game/common/EnumNames.h"

namespace game {

class ContentFields;

// The body shapes of the showroom's cars and motorbikes: each is told apart by its outline.
enum class CarStyle { hatch, sedan, sports, muscle, supercar, suv, pickup, truck, monster, buggy, van, rally, formula, classic };
enum class BikeStyle { street, dirt, sport, chopper, cruiser, scooter, tourer, cafe, supermoto };

template <>
struct EnumNames<CarStyle> {
  static constexpr std::array<std::string_view, 14> names{"hatch", "sedan",   "sports", "muscle", "supercar",
                                                         "suv",   "pickup",  "truck",  "monster", "buggy",
                                                         "van",   "rally",   "formula", "classic"};
};
template <>
struct EnumNames<BikeStyle> {
  static constexpr std::array<std::string_view, 9> names{"street",  "dirt",   "sport", "chopper",  "cruiser",
                                                         "scooter", "tourer", "cafe",  "supermoto"};
};

// A vehicle's colours, from its content file's "Look" object: the body colour, an accent
// for stripes and trim, and the rims; written "#RRGGBB" (sRGB).
struct VehicleColours {
  glm::vec4 paint{0.9f, 0.22f, 0.21f, 1.f};
  glm::vec4 accent{0.95f, 0.95f, 0.95f, 1.f};
  glm::vec4 rims{0.75f, 0.76f, 0.8f, 1.f};
  bool stripes = true;  // racing stripes in the accent colour

  // Reads "paint", "accent", "rims" and "stripes"; each bad one is reported and kept.
  void read(ContentFields& fields);
};

// "#RRGGBB" as a colour with alpha 1; false for any other text.
bool parseColour(std::string_view text, glm::vec4& out);

}  // namespace game
