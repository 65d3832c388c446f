#include "game/menus/LevelRewards.h"

#include "game/common/PersistedKeys.h"
#include "game/level/CourseFile.h"

namespace game {

namespace {

// What a level pays when its course file cannot be read (reported by the reader): the
// rewards the courses were laid out with.
constexpr int kStandIn[kTotalLevels] = {500, 750, 1000, 1250, 1500, 2000, 2500, 3000,
                                        3500, 4000, 5000, 6000, 7000, 8500, 10000};

}  // namespace

std::vector<int> LevelRewards::load() {
  std::vector<int> rewards;
  rewards.reserve(kTotalLevels);
  for (int level = 1; level <= kTotalLevels; ++level) {
    const auto course = CourseFile::load(CourseFile::pathOf(level));
    rewards.push_back(course ? course.value().reward : kStandIn[level - 1]);
  }
  return rewards;
}

}  // namespace game
