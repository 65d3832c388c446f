#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// The level run controller of the level scene, and its accessors of the stored help
// status, lives and free repairs.
class UIcontrols : public engine::Component {
 public:
  static inline engine::Ref<UIcontrols> Obj;

  // The label that offers a video for a repair: shown exactly when no free repair is left.
  engine::Ref<engine::SceneObject> watchVideoToRepairTxt;
  // Free repairs left, the mirror of "RepairCount".
  int RepairCount = 0;

  // "Help": 1 once the first-level help panel has been closed.
  static int _iHelpStatus();
  static void _iHelpStatus(int value);
  // "Lives": nothing in the game writes it.
  static int _iLivesCount();
  static void _iLivesCount(int value);
  // Reading loads "RepairCount" (1 when missing) into RepairCount; writing stores the
  // value and loads it back (0 when missing). Both show or hide the repair-video label.
  int GetNSetRepairCount();
  void GetNSetRepairCount(int value);

  void onCreated() override;

 private:
  void showRepairVideoLabel();
};

}  // namespace game
