#pragma once

#include <string_view>

namespace engine {
class TemplateLibrary;
}

namespace game {

// The templates props build from while a level runs.
class PropTemplates {
 public:
  // A brick for CreateWall: 1 m long, 0.5 m high and deep (its scale, which CreateWall
  // spaces the bricks by), its pivot the middle of its foot, held by a kinematic body of
  // 2 kg until its wall trigger releases it. It is solid to its full height, so a released
  // wall stands, and drawn a little smaller than its scale, so the joints show.
  static constexpr std::string_view kBrick = "Props/Brick";

  static void defineAll(engine::TemplateLibrary& templates);
};

}  // namespace game
