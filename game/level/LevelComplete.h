#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/common/Page.h"

namespace game {

class UIcontrols;

// The level-complete page: opened once by the run controller at a won run's end, it pays
// the level's reward and the star bonus (500 a star) into the cash, shows the sums and
// brings its title, panels and buttons in (ResultEntrance). Home and Next leave through
// the run controller.
class LevelComplete : public Page<LevelComplete, Starts::Hidden> {
 public:
  static constexpr int kStarBonus = 500;

  // The level is ending in success: set at the finish and when this page opens, cleared
  // when the level scene's controller is created and when a level is resumed. While set,
  // a crash or a loss of health no longer opens the resume page.
  static bool IsShownLvlCompelte;

  // Set by the page's builder.
  engine::Ref<engine::SceneObject> Title;
  engine::Ref<engine::SceneObject> HomeBtn;
  engine::Ref<engine::SceneObject> NextBtn;
  engine::Ref<engine::SceneObject> Panel1, Panel2, Panel3;
  engine::Ref<engine::TextLabel> LevelRewardTxt;
  engine::Ref<engine::TextLabel> TotalRewardTxt;  // reward + star bonus
  engine::Ref<engine::TextLabel> StarBonusTxt;
  engine::Ref<engine::TextLabel> TotalCoinsTxt;  // the cash after payment
  engine::Ref<engine::TextLabel> StarsCollectedTxt;

  // Pays and fills the page; called once, after its container is shown.
  void Open();

  // The page's layout on `screen`, its buttons bound to the run controller's exits.
  static LevelComplete& build(engine::SceneObject& screen, UIcontrols& level);

 private:
  int starBonus = 0;
};

}  // namespace game
