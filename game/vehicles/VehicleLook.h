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

// Parts a vehicle may add to its style's outline, so two of one style still look apart.
enum class LookExtra { wing, scoop, roofLamps, bullbar, stacks, sidePipes, screen, bags };

template <>
struct EnumNames<LookExtra> {
  static constexpr std::array<std::string_view, 8> names{"wing",     "scoop",     "roofLamps", "bullbar",
                                                         "stacks",   "sidePipes", "screen",    "bags"};
};

// A vehicle's colours and extra parts, from its content file's "Look" object: the body
// colour, an accent for stripes and trim, the rims ("#RRGGBB", sRGB), and "extras", a
// list of LookExtra names.
struct VehicleColours {
  glm::vec4 paint{0.9f, 0.22f, 0.21f, 1.f};
  glm::vec4 accent{0.95f, 0.95f, 0.95f, 1.f};
  glm::vec4 rims{0.75f, 0.76f, 0.8f, 1.f};
  bool stripes = true;       // racing stripes in the accent colour
  unsigned extras = 0;       // a bit for each LookExtra

  bool has(LookExtra e) const { return (extras >> unsigned(e)) & 1u; }
  // Reads "paint", "accent", "rims", "stripes" and "extras"; each bad one is reported and kept.
  void read(ContentFields& fields);
};

// "#RRGGBB" as a colour with alpha 1; false for any other text.
bool parseColour(std::string_view text, glm::vec4& out);

}  // namespace game
