/*
 * Presents a lost run, which earns no level reward but still pays for the stars collected. The
 * builder binds the page to the run controller; opening it reads that controller's star count,
 * adds the bonus to the cash, fills the labels and plays the entrance. The bonus per star is the
 * won page's, so both pages pay stars alike.
 */
#include "game/level/LevelFail.h"

#include <string>

#include "game/common/Look.h"
#include "game/common/UiKit.h"
#include "game/level/LevelComplete.h"
#include "game/level/ResultPageLayout.h"
#include "game/level/UIcontrols.h"
#include "game/menus/Menupage.h"

namespace game {

namespace {

void setText(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (engine::TextLabel* l = label.get()) l->setText(text);
}

}  // namespace

void LevelFail::Open() {
  const UIcontrols* level = UIcontrols::Obj.get();
  // Without a run controller the page still opens, counting no stars.
  const int stars = level ? level->CollectedStars : 0;
  setText(LevelRewardTxt, "0");
  starBonus = stars * LevelComplete::kStarBonus;
  Menupage::Addcash(starBonus);
  setText(StarBonusTxt, std::to_string(starBonus));
  // With no reward, the total is the bonus alone: 4 stars give 2000 in both labels.
  setText(TotalRewardTxt, std::to_string(starBonus));
  setText(TotalCoinsTxt, std::to_string(Menupage::Getcash()));
  setText(StarsCollectedTxt, std::to_string(stars) + " stars collected");
  ResultEntrance{Title, {Panel1, Panel2, Panel3}, HomeBtn, RetryBtn}.play();
}

LevelFail& LevelFail::build(engine::SceneObject& screen, UIcontrols& level) {
  auto& page = ui::page<LevelFail>(screen);
  const ResultPageLayout l =
      ResultPageLayout::build(page.object(), "LEVEL FAILED", look::kRed, false,
                              {"HomeBtn", "HOME", Icon::Home, STUNT_OPERATION(&level, UIcontrols, ShowMenu)},
                              {"RetryBtn", "RETRY", Icon::Reset, STUNT_OPERATION(&level, UIcontrols, ShowMenu)});
  l.giveTo(page);
  page.RetryBtn = l.second;
  level.Showlevelfailobj = &page.object();
  level.lvlFailInstance = &page;
  return page;
}

}  // namespace game
