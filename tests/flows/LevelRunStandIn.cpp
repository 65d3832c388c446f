/*
 * Turns a page with two buttons into the reports a level makes, all with the same level and
 * reward. The first run reports the start, and each button's operation reports later through a
 * callback: one after a delay, the other after the ad manager's answer.
 */
#include "tests/flows/LevelRunStandIn.h"

#include "game/ads/AdManager.h"
#include "game/common/UiKit.h"

namespace flows {

LevelRunStandIn& LevelRunStandIn::build() {
  // Over the menu scene's pages and popups, as the level scene would replace them.
  auto& page = game::ui::page<LevelRunStandIn>(game::ui::screen("LevelScreen", 50));
  game::ui::primaryButton(page.object(), "FinishBtn", "FINISH", {.position = {-200.f, 0.f}, .size = {320.f, 0.f}},
                          STUNT_OPERATION(&page, LevelRunStandIn, Finish));
  game::ui::secondaryButton(page.object(), "ContinueBtn", "CONTINUE", {.position = {200.f, 0.f}, .size = {320.f, 0.f}},
                            STUNT_OPERATION(&page, LevelRunStandIn, WatchVideoToContinue));
  return page;
}

void LevelRunStandIn::onFirstRun() { report(game::PageType::InGame, kLevel, kReward); }

void LevelRunStandIn::Finish() {
  report(game::Actiontype::Lvl_Win, kLevel, kReward);
  callLater("Showlevelcomplte", 0.5f, [this] { report(game::PageType::LCPage, kLevel, kReward); });
}

void LevelRunStandIn::WatchVideoToContinue() {
  // Without an ad manager the press does nothing, and a callback with false reports nothing
  // either, so the level stays as it was.
  if (game::AdManager* manager = game::AdManager::instance.get())
    manager->ShowRewardVideoWithCallback({*this, [this](bool rewarded) {
                                            if (rewarded) report(game::PageType::InGame, kLevel, kReward);
                                          }});
}

}  // namespace flows
