#pragma once

#include <memory>

namespace engine {
class Texture;
}

namespace game {

// The picture of a level's course for the level selection: the course seen from above,
// a winding track from the start to the finish gate across a park, with the level's
// ramps, rings and walls along it and trees about. Each level gets its own track (made
// from the level's number), with more stunt pieces the later the level. Made in code the
// first time a level's picture is asked for and kept for the rest of the run.
class TrackPicture {
 public:
  static constexpr int kWidth = 384;
  static constexpr int kHeight = 216;

  static std::shared_ptr<engine::Texture> of(int level);
};

}  // namespace game
