/*
 * Pays out a won level and presents the sums. The builder lays out the page, hands it its labels
 * and buttons and registers it with the run controller. Opening it later reads the star count from
 * that controller, adds to the cash, fills the labels and starts the entrance.
 */
#include "game/level/LevelComplete.h"

#include <string>

#include "game/common/Look.h"
#include "game/common/UiKit.h"
#include "game/level/ResultPageLayout.h"
#include "game/level/UIcontrols.h"
#include "game/menus/Levelselection.h"
#include "game/menus/Menupage.h"

namespace game {

bool LevelComplete::IsShownLvlCompelte = false;

namespace {

void setText(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (engine::TextLabel* l = label.get()) l->setText(text);
}

}  // namespace

void LevelComplete::Open() {
  const UIcontrols* level = UIcontrols::Obj.get();
  const int stars = level ? level->CollectedStars : 0;
  const int reward = Levelselection::Levelreward;
  // Three stars at a level reward of 1000 give a bonus of 1500 and a total of 2500.
  starBonus = stars * kStarBonus;
  setText(LevelRewardTxt, std::to_string(reward));
  Menupage::Addcash(reward);
  Menupage::Addcash(starBonus);
  setText(TotalRewardTxt, std::to_string(starBonus + reward));
  // Read after both payments, so the coins shown include them.
  setText(TotalCoinsTxt, std::to_string(Menupage::Getcash()));
  setText(StarBonusTxt, std::to_string(starBonus));
  setText(StarsCollectedTxt, std::to_string(stars) + " stars collected");
  IsShownLvlCompelte = true;
  ResultEntrance{Title, {Panel1, Panel2, Panel3}, HomeBtn, NextBtn}.play();
}

LevelComplete& LevelComplete::build(engine::SceneObject& screen, UIcontrols& level) {
  auto& page = ui::page<LevelComplete>(screen);
  const ResultPageLayout l =
      ResultPageLayout::build(page.object(), "LEVEL COMPLETE", look::kGold, true,
                              {"HomeBtn", "HOME", Icon::Home, STUNT_OPERATION(&level, UIcontrols, ShowMenu)},
                              {"NextBtn", "NEXT", Icon::Play, STUNT_OPERATION(&level, UIcontrols, Nextbuttonclicked)});
  l.giveTo(page);
  // Both result pages go through giveTo(), so the button whose member name differs between them is
  // set here.
  page.NextBtn = l.second;
  level.Levelcompleteobj = &page.object();
  level.lvlcompleteInstance = &page;
  return page;
}

}  // namespace game
