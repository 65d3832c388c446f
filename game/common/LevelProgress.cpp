#include "game/common/LevelProgress.h"

#include <algorithm>

#include "game/common/PersistedKeys.h"

namespace game {

int LevelProgress::storedLevelsUnlocked() { return readStored(keys::Levelsunlocked); }

int LevelProgress::highestOpenLevel() { return std::clamp(storedLevelsUnlocked(), 1, kTotalLevels); }

void LevelProgress::recordLevelCompleted(int level) {
  const int unlocked = storedLevelsUnlocked();
  // Replaying a lower level changes nothing; the number never passes TotalLevels + 1.
  if (level >= unlocked && unlocked <= kTotalLevels) writeStored(keys::Levelsunlocked, unlocked + 1);
}

}  // namespace game
