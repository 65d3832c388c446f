#include "game/level/HelpPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/common/UiKit.h"
#include "game/level/TutorialScript.h"
#include "game/level/UIcontrols.h"

namespace game {

namespace {

using engine::SceneObject;

// Where each hint's mark goes: a gold ring round what the hint is about, from a corner of
// the screen (the controls' canvases and the HUD lay those out at 1280 x 720). A hint
// about something the level has no control for has an empty mark.
struct Mark {
  glm::vec2 anchor;  // the screen's corner or edge
  glm::vec2 at;
  glm::vec2 size;  // none: nothing to show
};
constexpr Mark kMarks[TutorialScript::kSteps] = {
    {{0.f, 0.f}, {180.f, 110.f}, {310.f, 170.f}},   // steer: both steering buttons
    {{1.f, 0.f}, {-110.f, 130.f}, {200.f, 240.f}},  // accelerate
    {{1.f, 0.f}, {-260.f, 100.f}, {170.f, 170.f}},  // brake
    {{0.5f, 1.f}, {0.f, -62.f}, {300.f, 120.f}},    // the stars: the way through the course
    {{0.f, 1.f}, {202.f, -62.f}, {420.f, 110.f}},   // the health bar: what is left of the car
    {{1.f, 1.f}, {-80.f, -76.f}, {150.f, 150.f}},   // pause
    {{0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f}},         // camera angles: none on screen
    {{0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f}},         // checkpoints: none on screen
    {{1.f, 0.f}, {-110.f, 290.f}, {170.f, 170.f}},  // nitro: the boost button
    {{0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f}},         // race position: none on screen
};

}  // namespace

HelpPanel& HelpPanel::build(SceneObject& screen, UIcontrols& level) {
  auto& page = ui::page<HelpPanel>(screen);
  SceneObject& o = page.object();
  auto& tutorial = o.add<TutorialScript>();
  for (int i = 0; i < TutorialScript::kSteps; ++i) {
    const Mark& m = kMarks[i];
    SceneObject& mark = ui::box(o, "Arrow" + std::to_string(i),
                                {.anchorMin = m.anchor, .anchorMax = m.anchor, .position = m.at, .size = m.size});
    if (m.size.x > 0.f) ui::icon(mark, Icon::Ring, ui::kFill, look::kGold);
    mark.hide();
    tutorial.Arrows.push_back(&mark);
  }
  SceneObject& panel = ui::panel(o,
                                 {.anchorMin = {0.5f, 1.f},
                                  .anchorMax = {0.5f, 1.f},
                                  .pivot = {0.5f, 1.f},
                                  .position = {0.f, -140.f},
                                  .size = {600.f, 236.f}},
                                 "HintPanel");
  ui::text(panel, "Heading", "HOW TO PLAY",
           {.anchorMin = {0.f, 1.f},
            .anchorMax = {1.f, 1.f},
            .pivot = {0.5f, 1.f},
            .position = {0.f, -20.f},
            .size = {-160.f, 30.f}},
           22.f, engine::TextAlignment::MiddleCenter, look::kGold)
      .bold = true;
  engine::TextLabel& hint =
      ui::text(panel, "_Tutorialtext", "",
               {.anchorMin = {0.f, 0.5f}, .anchorMax = {1.f, 0.5f}, .position = {0.f, 28.f}, .size = {-60.f, 56.f}},
               36.f, engine::TextAlignment::MiddleCenter, look::kWhite);
  hint.bold = true;
  hint.wrap = false;
  tutorial._Tutorialtext = &hint;
  ui::primaryButton(panel, "OkBtn", "OK",
                    {.anchorMin = {0.5f, 0.f},
                     .anchorMax = {0.5f, 0.f},
                     .pivot = {0.5f, 0.f},
                     .position = {0.f, 20.f},
                     .size = {200.f, 0.f}},
                    STUNT_OPERATION(&tutorial, TutorialScript, Onbuttonclick), std::string("OK"), Icon::Check);
  ui::closeButton(panel, STUNT_OPERATION(&level, UIcontrols, CloseHelp));
  level.mg_Help = &o;
  return page;
}

}  // namespace game
