#pragma once

#include <vector>

namespace game {

// The cash reward of each level, as the level selection shows it and pays it (entry n - 1
// for level n): the "reward" of its course file (content/courses/<n>.json); a level whose
// file cannot be read (reported) pays the reward it was laid out with.
class LevelRewards {
 public:
  static std::vector<int> load();
};

}  // namespace game
