/*
 * Lays out the lives page and gives the run controller the page and its count label. The
 * controller can then show the page and fill in the number, while the continue button calls back
 * into its ResumeGame.
 */
#include "game/level/LivesPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/common/UiKit.h"
#include "game/level/UIcontrols.h"

namespace game {

LivesPanel& LivesPanel::build(engine::SceneObject& screen, UIcontrols& level) {
  auto& page = ui::page<LivesPanel>(screen);
  ui::dimmer(page.object());
  engine::SceneObject& panel = ui::panel(page.object(), {.size = {520.f, 400.f}});
  ui::title(panel, "LIVES");
  ui::icon(panel, Icon::Heart, {.position = {0.f, 50.f}, .size = {110.f, 110.f}}, look::kRed);
  // Built empty, since the number of lives is not known here; the text has to be set through
  // Text_LivesCount.
  engine::TextLabel& count = ui::text(panel, "Text_LivesCount", "", {.position = {0.f, -40.f}, .size = {440.f, 44.f}},
                                      32.f, engine::TextAlignment::MiddleCenter, look::kWhite);
  count.bold = true;
  ui::primaryButton(panel, "ContinueBtn", "CONTINUE",
                    {.anchorMin = {0.5f, 0.f},
                     .anchorMax = {0.5f, 0.f},
                     .pivot = {0.5f, 0.f},
                     .position = {0.f, 30.f},
                     .size = {320.f, 0.f}},
                    STUNT_OPERATION(&level, UIcontrols, ResumeGame), {}, Icon::Play);
  // The whole page is handed over, so the dimmer and the panel show and hide together.
  level.LivesPage = &page.object();
  level.Text_LivesCount = &count;
  return page;
}

}  // namespace game
