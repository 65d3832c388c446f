/*
 * Picks the level number to play and shows or hides level objects by list index. The index check
 * sits in one lookup that showing and hiding share. On its first run it also triggers the second
 * stage of the scene's content.
 */
#include "game/level/LevelContainer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/common/PersistedKeys.h"
#include "game/level/EnableContent.h"
#include "game/menus/Levelselection.h"

namespace game {

int LevelContainer::levelToPlay() {
  // A reference, so the correction below also reaches the shared selection: entering with 0 plays
  // level 1 and leaves 1 stored there.
  int& level = Levelselection::Currentlevel;
  if (level < 1 || level > kTotalLevels) {
    engine::Log::report(engine::LogLevel::Warning, "the level scene was entered with level " + std::to_string(level) +
                                                       ", not one of 1 to " + std::to_string(kTotalLevels) +
                                                       ": level 1 is played");
    level = 1;
  }
  return level;
}

engine::SceneObject* LevelContainer::entry(int index) const {
  // The sign is tested before the cast, which would turn -1 into a huge size.
  if (index < 0 || std::size_t(index) >= AllLevels.size()) return nullptr;
  return AllLevels[std::size_t(index)].get();
}

void LevelContainer::showLevel(int index) {
  if (engine::SceneObject* level = entry(index)) level->show();
}

void LevelContainer::hideLevel(int index) {
  if (engine::SceneObject* level = entry(index)) level->hide();
}

void LevelContainer::Disablelevels() {
  for (int i = 0; i < std::min<int>(20, int(AllLevels.size())); ++i) hideLevel(i);
}

void LevelContainer::onFirstRun() {
  if (EnableContent* content = EnableContent::mee.get()) content->EnableThings();
}

}  // namespace game
