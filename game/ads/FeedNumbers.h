#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace game {

// The number forms of the remote feeds. An integer is decimal text with blanks around it
// and a leading sign allowed (" +12 "); it must fit an int. An integer list is integers
// joined by "_" ("2_5_10"); every piece must be an integer, so an empty value or an empty
// piece is malformed. The errors say what is wrong with the text.
engine::Result<int> parseFeedInteger(std::string_view text);
engine::Result<std::vector<int>> parseFeedIntegerList(std::string_view text);

}  // namespace game
