#pragma once

#include <memory>

namespace engine {
class Texture;
}

namespace game {

// The picture of a level's course for the level selection: its course file drawn from
// above (CourseMap), made the first time a level's picture is asked for and kept for the
// rest of the run. A level whose file cannot be read (reported) gets a winding track made
// from its number instead, with more stunt pieces the later the level.
class TrackPicture {
 public:
  static constexpr int kWidth = 384;
  static constexpr int kHeight = 216;

  static std::shared_ptr<engine::Texture> of(int level);
};

}  // namespace game
