/*
 * Builds a static loading picture on a page it is given and keeps no reference to it, so whoever
 * owns the page shows and hides it.
 */
#include "game/level/LoadingScreen.h"

#include "engine/ui/RoundedBox.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/UiKit.h"

namespace game {

void LoadingScreen::build(engine::SceneObject& page) {
  // Added first, so that the word and dots lie over it.
  ui::box(page, "Backdrop", ui::kFill).add<engine::UiImage>().color = look::kNavy;
  engine::TextLabel& word = ui::text(page, "Text", "LOADING", {.position = {0.f, 20.f}, .size = {600.f, 70.f}}, 56.f,
                                     engine::TextAlignment::MiddleCenter, look::kWhite);
  word.bold = true;
  word.wrap = false;
  // The three dots stand at x -40, 0 and 40.
  for (int i = 0; i < 3; ++i)
    ui::shape(page, "Dot", {.position = {float(i - 1) * 40.f, -50.f}, .size = {18.f, 18.f}}, look::kOrange, 9.f)
        .raycastTarget = false;
}

}  // namespace game
