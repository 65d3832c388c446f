#include "game/common/ButtonLook.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/common/Look.h"

namespace game {

void ButtonLook::onFirstRun() {
  button_ = object().get<engine::Button>();
  baseScale_ = transform().localScale();
}

void ButtonLook::onFrame() {
  const engine::Button* button = button_.get();
  if (!button) return;
  const bool pressed = button->pressed() && button->interactable();
  const bool disabled = !button->interactable();
  if (pressed != pressed_ || disabled != disabled_) apply(pressed, disabled);
}

void ButtonLook::apply(bool pressed, bool disabled) {
  if (pressed != pressed_) transform().setLocalScale(pressed ? baseScale_ * look::kPressedScale : baseScale_);
  if (disabled && !disabled_) {
    std::vector<engine::Graphic*> graphics;
    object().getAllInChildren(graphics, true);
    for (engine::Graphic* g : graphics) {
      faded_.push_back({g, g->alpha()});
      g->setAlpha(g->alpha() * look::kDisabledOpacity);
    }
  } else if (!disabled && disabled_) {
    for (const Faded& f : faded_)
      if (engine::Graphic* g = f.graphic.get()) g->setAlpha(f.alpha);
    faded_.clear();
  }
  pressed_ = pressed;
  disabled_ = disabled;
}

}  // namespace game
