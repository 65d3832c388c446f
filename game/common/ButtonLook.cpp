/*
 * Polls the button each frame and acts only when its state differs from the last one applied:
 * pressed changes the scale, disabled the opacity. The page's own opacity and the disabled one are
 * multiplied into one factor in fade().
 */
#include "game/common/ButtonLook.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/common/Look.h"

namespace game {

void ButtonLook::onFirstRun() { button_ = object().get<engine::Button>(); }

void ButtonLook::onFrame() {
  const engine::Button* button = button_.get();
  if (!button) return;
  const bool pressed = button->pressed() && button->interactable();
  const bool disabled = !button->interactable();
  if (pressed != pressed_ || disabled != disabled_) apply(pressed, disabled);
}

void ButtonLook::apply(bool pressed, bool disabled) {
  // The scale it shrinks from is the one it has when pressed (a button may have popped in).
  if (pressed && !pressed_) baseScale_ = transform().localScale();
  if (pressed != pressed_) transform().setLocalScale(pressed ? baseScale_ * look::kPressedScale : baseScale_);
  pressed_ = pressed;
  if (disabled != disabled_) {
    disabled_ = disabled;
    fade();
  }
}

void ButtonLook::setOpacity(float opacity) {
  if (opacity == opacity_) return;
  opacity_ = opacity;
  fade();
}

// A graphic with alpha 0.8 on a disabled button of opacity 0.5 gets 0.8 * 0.5 * 0.4 = 0.16, worked
// out from the recorded alpha so that repeated fades do not add up.
void ButtonLook::fade() {
  const float factor = opacity_ * (disabled_ ? look::kDisabledOpacity : 1.f);
  if (faded_.empty() && factor != 1.f) {  // the graphics' own opacities, before any fading
    std::vector<engine::Graphic*> graphics;
    object().getAllInChildren(graphics, true);
    for (engine::Graphic* g : graphics) faded_.push_back({g, g->alpha()});
  }
  for (const Faded& f : faded_)
    if (engine::Graphic* g = f.graphic.get()) g->setAlpha(f.alpha * factor);
  // The graphics have their own alphas back by now; emptying the list makes the next fade record
  // them afresh.
  if (factor == 1.f) faded_.clear();
}

}  // namespace game
