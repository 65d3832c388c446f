/*
 * Puts a short message on a panel near the bottom of the screen and takes it away after a fixed
 * real time. ShowToast sets the text, fits the panel to it, then hides and shows the page. The
 * shown hook plays the pop and starts the timer; the hidden hook stops that timer.
 */
#include "game/rewards/ToastHandler.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFont.h"
#include "game/common/UiKit.h"
#include "packages/tween/Tweens.h"

namespace game {
namespace {

constexpr float kHeight = 64.f;
constexpr float kTextSize = 26.f;
constexpr float kPadding = 48.f;  // either side of the text
constexpr float kNarrowest = 320.f;
constexpr float kWidest = 1100.f;
constexpr float kAboveBottom = 70.f;  // low in the middle: under the popups, over a banner

}  // namespace

ToastHandler& ToastHandler::build(engine::SceneObject& screen) {
  auto& toast = ui::page<ToastHandler>(screen);
  engine::SceneObject& pill =
      ui::panel(toast.object(), {.anchorMin = {0.5f, 0.f}, .anchorMax = {0.5f, 0.f}, .position = {0.f, kAboveBottom},
                                 .size = {kNarrowest, kHeight}},
                "Toast");
  toast.pill_ = &pill;
  toast.ToastTxt = &ui::text(pill, "ToastTxt", "", ui::kFill, kTextSize, engine::TextAlignment::MiddleCenter,
                             look::kWhite);
  toast.ToastTxt->wrap = false;
  // A message, not a control: presses go to what lies under it.
  std::vector<engine::Graphic*> graphics;
  // Gathered after the panel and label exist, since a graphic added later would keep catching
  // presses.
  pill.getAllInChildren(graphics, true);
  for (engine::Graphic* g : graphics) g->raycastTarget = false;
  return toast;
}

void ToastHandler::ShowToast(std::string_view msg) {
  if (engine::TextLabel* label = ToastTxt.get()) label->setText(msg);
  fitToText();
  // Hidden and shown again, so its appearance and its timer start over.
  hide();
  show();
}

// Adds the padding on both sides of the measured text: 400 becomes 496. A text of 100 gives 196
// and is raised to 320; one wider than 1004 is held at 1100 and eats into the padding.
void ToastHandler::fitToText() {
  engine::SceneObject* pill = pill_.get();
  const engine::TextLabel* label = ToastTxt.get();
  const engine::FontAtlas* font = engine::UiFont::standard();
  if (!pill || !label || !font) return;
  const float width = engine::TextLayout(*font, label->text(), kTextSize, 0.f).width() + 2.f * kPadding;
  engine::RectLayout::on(*pill).setSize({std::clamp(width, kNarrowest, kWidest), kHeight});
}

void ToastHandler::onPageShown() {
  if (engine::SceneObject* pill = pill_.get()) {
    tween::stop(*pill);
    // A pop cut short leaves the panel part-scaled, so full size is restored before the next one.
    pill->transform().setLocalScale(glm::vec3(1.f));
    tween::scaleFrom(*pill, {.x = 0.6f, .y = 0.6f}, kPopSeconds,
                     {.ease = tween::Ease::Spring, .space = engine::Space::Local, .realTime = true});
  }
  hiding_ = startRoutine(hideLater());
}

// A timer left running would hide the next toast early.
void ToastHandler::onPageHidden() { stopRoutine(hiding_); }

engine::Routine ToastHandler::hideLater() {
  co_await engine::realSeconds(kSeconds);
  hide();
}

}  // namespace game
