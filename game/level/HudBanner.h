#pragma once

#include <glm/vec4.hpp>
#include <string_view>

#include "game/common/IconImage.h"

namespace engine {
class SceneObject;
}

namespace game {

// A banner across the top of the screen under the stars, for a short word to the player
// ("SAVE POINT REACHED", "OUT OF HEALTH!"): a pill of its colour with an icon and the words.
struct HudBanner {
  static void build(engine::SceneObject& page, std::string_view words, Icon icon, glm::vec4 colour);
};

}  // namespace game
