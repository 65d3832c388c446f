#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/common/Page.h"

namespace game {

class UIcontrols;

// The level-fail page: opened once by the run controller at a failed run's end, it pays
// the star bonus alone (the level reward shows as 0), shows the sums and brings its parts
// in as the complete page does. Home and Retry leave through the run controller.
class LevelFail : public Page<LevelFail, Starts::Hidden> {
 public:
  engine::Ref<engine::SceneObject> Title;
  engine::Ref<engine::SceneObject> HomeBtn;
  engine::Ref<engine::SceneObject> RetryBtn;
  engine::Ref<engine::SceneObject> Panel1, Panel2, Panel3;
  engine::Ref<engine::TextLabel> TotalRewardTxt;
  engine::Ref<engine::TextLabel> TotalCoinsTxt;
  engine::Ref<engine::TextLabel> StarBonusTxt;
  engine::Ref<engine::TextLabel> LevelRewardTxt;
  engine::Ref<engine::TextLabel> StarsCollectedTxt;

  void Open();

  // The page's layout on `screen`, its buttons bound to the run controller's exits.
  static LevelFail& build(engine::SceneObject& screen, UIcontrols& level);

 private:
  int starBonus = 0;
};

}  // namespace game
