#pragma once

#include <vector>

namespace game {

// The cash reward of each level, as the level selection shows it and pays it (entry n - 1
// for level n). The course files will carry each level's reward; until they are in, the
// table below stands in for them, and this is the one place that changes when they land.
class LevelRewards {
 public:
  static std::vector<int> load();
};

}  // namespace game
