#pragma once

#include <string>
#include <string_view>

namespace game {

// The path of a content file, `relative` to the content folder: $STUNT_CONTENT_DIR when it is
// set, else the content folder of the source tree the game was built from.
std::string contentPath(std::string_view relative);

}  // namespace game
