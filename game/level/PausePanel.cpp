/*
 * Lays out the pause page and hands it to the run controller. Its three buttons do no work
 * themselves: each calls an operation of that controller, which hides the page, leaves for the
 * menu or fails the level.
 */
#include "game/level/PausePanel.h"

#include "engine/ui/Button.h"
#include "game/common/UiKit.h"
#include "game/level/UIcontrols.h"

namespace game {

PausePanel& PausePanel::build(engine::SceneObject& screen, UIcontrols& level) {
  auto& page = ui::page<PausePanel>(screen);
  ui::dimmer(page.object());
  engine::SceneObject& panel = ui::panel(page.object(), {.size = {520.f, 420.f}});
  ui::title(panel, "PAUSED");
  // The buttons stand 100 apart, at y 60, -40 and -140.
  ui::primaryButton(panel, "ResumeBtn", "RESUME", {.position = {0.f, 60.f}, .size = {340.f, 0.f}},
                    STUNT_OPERATION(&level, UIcontrols, Hidepausepopup), {}, Icon::Play);
  ui::secondaryButton(panel, "HomeBtn", "HOME", {.position = {0.f, -40.f}, .size = {340.f, 0.f}},
                      STUNT_OPERATION(&level, UIcontrols, ShowMenu), {}, Icon::Home);
  ui::secondaryButton(panel, "GiveUpBtn", "GIVE UP", {.position = {0.f, -140.f}, .size = {340.f, 0.f}},
                      STUNT_OPERATION(&level, UIcontrols, Showlevelfailnow), {}, Icon::Close);
  level.Pausepage = &page.object();
  return page;
}

}  // namespace game
