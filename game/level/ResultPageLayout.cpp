/*
 * Builds the page shared by the won and the lost result, from the title down to the two buttons,
 * and collects pointers to the parts that change later. The figures start as "0" and are filled in
 * by the page, which receives the labels through giveTo(). The panels take their places from
 * ResultEntrance, so the entrance ends exactly where the layout put them. The layout does not own
 * what it points to.
 */
#include "game/level/ResultPageLayout.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/common/Look.h"
#include "game/common/UiKit.h"

namespace game {

namespace {

using engine::SceneObject;
using engine::TextAlignment;

// Panel centres are 285 apart, so a width of 260 leaves a gap of 25 between neighbours.
constexpr glm::vec2 kPanelSize{260.f, 250.f};

// A caption and a large number under it, in the upper or lower half of a panel.
engine::TextLabel& figure(SceneObject& panel, std::string name, std::string_view caption, float top) {
  // Both texts hang from the panel's top edge and span its width less 24, that is 236. With top at
  // -26 the caption runs from -26 to -54 and the number from -56 to -108, which leaves room for a
  // second figure at -136 that ends at -218, inside the panel's 250.
  ui::text(panel, name + "Caption", caption,
           {.anchorMin = {0.f, 1.f},
            .anchorMax = {1.f, 1.f},
            .pivot = {0.5f, 1.f},
            .position = {0.f, top},
            .size = {-24.f, 28.f}},
           20.f, TextAlignment::MiddleCenter);
  // The name is moved only here, after the caption's name has been made from it.
  engine::TextLabel& value = ui::text(panel, std::move(name), "0",
                                      {.anchorMin = {0.f, 1.f},
                                       .anchorMax = {1.f, 1.f},
                                       .pivot = {0.5f, 1.f},
                                       .position = {0.f, top - 30.f},
                                       .size = {-24.f, 52.f}},
                                      44.f, TextAlignment::MiddleCenter, look::kWhite);
  value.bold = true;
  value.wrap = false;
  return value;
}

// The index runs from 0 to 2, as it also picks the place in kPanelX; the object names count from
// 1, so index 0 makes "Panel1".
SceneObject& panelAt(SceneObject& page, int i) {
  return ui::panel(page, {.position = {ResultEntrance::kPanelX[i], ResultEntrance::kPanelY}, .size = kPanelSize},
                   "Panel" + std::to_string(i + 1));
}

SceneObject& button(SceneObject& page, const ResultPageLayout::Button& b, float x, bool primary) {
  // Centres at -160 and 160 with a width of 270 leave 50 between the two buttons.
  const ui::Placement at{.position = {x, -250.f}, .size = {270.f, 0.f}};
  engine::Button& made = primary ? ui::primaryButton(page, b.name, b.label, at, b.operation, {}, b.icon)
                                 : ui::secondaryButton(page, b.name, b.label, at, b.operation, {}, b.icon);
  return made.object();
}

}  // namespace

ResultPageLayout ResultPageLayout::build(SceneObject& page, std::string_view title, glm::vec4 titleColour, bool won,
                                         Button home, Button second) {
  ResultPageLayout l;
  ui::dimmer(page);
  SceneObject& heading = ui::box(page, "Title", {.position = {0.f, 196.f}, .size = {900.f, 96.f}});
  if (won)
    for (float x : {-380.f, 380.f})
      ui::icon(heading, Icon::Star, {.position = {x, 0.f}, .size = {64.f, 64.f}}, look::kGold);
  engine::TextLabel& text = ui::text(heading, "Text", title, ui::kFill, 64.f, TextAlignment::MiddleCenter, titleColour);
  text.bold = true;
  text.wrap = false;
  l.title = &heading;

  SceneObject& reward = panelAt(page, 0);
  ui::coin(reward, {.anchorMin = {0.5f, 0.f}, .anchorMax = {0.5f, 0.f}, .position = {0.f, 62.f}, .size = {72.f, 72.f}});
  l.levelReward = &figure(reward, "LevelRewardTxt", "LEVEL REWARD", -26.f);

  SceneObject& stars = panelAt(page, 1);
  l.starBonus = &figure(stars, "StarBonusTxt", "STAR BONUS", -26.f);
  ui::icon(stars, Icon::Star,
           {.anchorMin = {0.5f, 0.f}, .anchorMax = {0.5f, 0.f}, .position = {0.f, 92.f}, .size = {60.f, 60.f}},
           look::kGold);
  // This line stands 22 to 54 above the panel's bottom edge, while the bonus figure ends 142 above
  // it; the star icon is placed between them.
  l.starsCollected = &ui::text(stars, "StarsCollectedTxt", "0 stars collected",
                               {.anchorMin = {0.f, 0.f},
                                .anchorMax = {1.f, 0.f},
                                .pivot = {0.5f, 0.f},
                                .position = {0.f, 22.f},
                                .size = {-24.f, 32.f}},
                               24.f, TextAlignment::MiddleCenter, look::kGold);
  l.starsCollected->bold = true;

  SceneObject& total = panelAt(page, 2);
  l.totalReward = &figure(total, "TotalRewardTxt", "TOTAL REWARD", -26.f);
  l.totalCoins = &figure(total, "TotalCoinsTxt", "YOUR COINS", -136.f);
  l.totalCoins->color = look::kGold;

  l.panels[0] = &reward;
  l.panels[1] = &stars;
  l.panels[2] = &total;
  // Home gets the secondary look and the page's own button the primary one, so the way onward
  // stands out.
  l.home = &button(page, home, -160.f, false);
  l.second = &button(page, second, 160.f, true);
  return l;
}

}  // namespace game
