/*
 * Lays out a pill-shaped banner on a page: a coloured back, an icon at the left and one line of
 * bold text beside it.
 */
#include "game/level/HudBanner.h"

#include "engine/ui/RoundedBox.h"
#include "engine/ui/TextLabel.h"
#include "game/common/UiKit.h"

namespace game {

void HudBanner::build(engine::SceneObject& page, std::string_view words, Icon icon, glm::vec4 colour) {
  engine::SceneObject& banner = ui::box(page, "Banner",
                                        {.anchorMin = {0.5f, 1.f},
                                         .anchorMax = {0.5f, 1.f},
                                         .pivot = {0.5f, 1.f},
                                         .position = {0.f, -116.f},
                                         .size = {440.f, 64.f}});
  // The radius of 32 is half the height of 64, which rounds the ends fully.
  ui::shape(banner, "Back", ui::kFill, colour, 32.f).raycastTarget = false;
  ui::icon(banner, icon,
           {.anchorMin = {0.f, 0.5f}, .anchorMax = {0.f, 0.5f}, .position = {40.f, 0.f}, .size = {36.f, 36.f}});
  // The text is 440 - 72 = 368 wide and shifted 24 to the right, which leaves room for the icon.
  engine::TextLabel& text =
      ui::text(banner, "Text", words,
               {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .position = {24.f, 0.f}, .size = {-72.f, 0.f}}, 28.f,
               engine::TextAlignment::MiddleCenter, look::kWhite);
  text.bold = true;
  text.wrap = false;
}

}  // namespace game
