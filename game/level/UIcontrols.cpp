#include "game/level/UIcontrols.h"

#include "game/common/PersistedKeys.h"
#include "game/level/LevelComplete.h"

namespace game {

void UIcontrols::onCreated() {
  LevelComplete::IsShownLvlCompelte = false;
  RepairCount = GetNSetRepairCount();
}

int UIcontrols::_iHelpStatus() { return readStored(keys::Help); }
void UIcontrols::_iHelpStatus(int value) { writeStored(keys::Help, value); }

int UIcontrols::_iLivesCount() { return readStored(keys::Lives); }
void UIcontrols::_iLivesCount(int value) { writeStored(keys::Lives, value); }

int UIcontrols::GetNSetRepairCount() {
  RepairCount = readStored(keys::RepairCount);
  showRepairVideoLabel();
  return RepairCount;
}

void UIcontrols::GetNSetRepairCount(int value) {
  writeStored(keys::RepairCount, value);
  RepairCount = readStored(keys::RepairCount, 0);
  showRepairVideoLabel();
}

void UIcontrols::showRepairVideoLabel() {
  if (engine::SceneObject* label = watchVideoToRepairTxt.get()) label->setShown(RepairCount <= 0);
}

}  // namespace game
