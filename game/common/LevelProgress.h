#pragma once

namespace game {

// The player's progress through the levels, "Levelsunlocked": levels 1 to that number are
// open. It rises by one when the highest open level is completed, so after the last
// level it is one past the last (16 of 15 levels).
class LevelProgress {
 public:
  // The stored number as it is (1 when missing).
  static int storedLevelsUnlocked();
  // The highest level that can be started, always a level that exists: the stored
  // number limited to 1 .. TotalLevels. Use this wherever the number picks a level.
  static int highestOpenLevel();
  // After `level` is completed: opens the next level when `level` was the highest open one.
  static void recordLevelCompleted(int level);
};

}  // namespace game
