/*
 * Counts the pointers pressing a button, passes their events on to the operations inherited from
 * Pressable, and picks the tint its graphic is painted with. A script's finger takes the opposite
 * route: the button works out a screen pixel and has the current UiEvents act there, instead of
 * calling its own press handlers. A probe of that same pixel explains why a press would land
 * elsewhere.
 */
#include "engine/ui/Button.h"

#include <cstdio>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiHit.h"

namespace engine {
namespace {

std::string pixelText(glm::vec2 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", double(p.x), double(p.y));
  return buf;
}

}  // namespace

// Once a target was given, even null, the graphic on the button's own object no longer stands in.
Graphic* Button::targetGraphic() const { return targetGiven_ ? target_.get() : object().get<Graphic>(); }

void Button::setTargetGraphic(Graphic* graphic) {
  // The old target must be looked up before target_ changes. It is let go only while this button
  // still holds it, as another button may have claimed it since.
  if (Graphic* old = targetGraphic(); old && old->tintedBy_ == this) old->tintedBy_ = nullptr;
  target_ = graphic;
  targetGiven_ = true;
  if (graphic) graphic->tintedBy_ = this;
}

glm::vec4 Button::currentTint() const {
  if (!interactable()) return disabledTint;
  return pressed() ? pressedTint : normalTint;
}

bool Button::takesPointer() const { return interactable(); }

void Button::onPress(const PointerEvent&) {
  // A count rather than a flag: with two pointers down, one release leaves 1 and the pressed tint
  // stays.
  ++pressedBy_;
  pointerDown();
}

void Button::onRelease(const PointerEvent&) {
  if (pressedBy_ > 0) --pressedBy_;
  pointerUp();
}

void Button::onClicked(const PointerEvent&) { click(); }

glm::vec2 Button::fingerPoint() const {
  RectLayout* layout = object().get<RectLayout>();
  if (!layout)
    if (const Graphic* g = targetGraphic()) layout = g->object().get<RectLayout>();
  // With no layout on either object, (-1, -1) makes whyNotUnderFinger answer "off the screen".
  if (!layout) return glm::vec2(-1.f);
  return layout->localToScreen(layout->frame().at(glm::vec2(0.5f)));
}

std::string Button::whyNotUnderFinger() const {
  if (!UiEvents::current()) return "out of a finger's reach: the user interface takes no pointers (no UiEvents)";
  const glm::vec2 p = fingerPoint();
  const glm::vec2 screen = Canvas::screenPixels();
  // The negated test also catches NaN; at a width of 1280, x = 1280 is already outside.
  if (!(p.x >= 0.f && p.y >= 0.f && p.x < screen.x && p.y < screen.y))
    return "off the screen (its middle is at " + pixelText(p) + ")";
  const UiHit hit = UiHit::at(object().runtime(), p);
  if (hit.target == this) return {};
  if (hit.graphic) {
    std::string why = "covered by \"" + hit.graphic->object().name() + "\" at " + pixelText(p);
    if (hit.target && &hit.target->object() != &hit.graphic->object())
      why += " (a press there goes to \"" + hit.target->object().name() + "\")";
    return why;
  }
  std::string why = "not under a finger: nothing at its middle " + pixelText(p) + " takes presses";
  const Canvas* canvas = object().getInParent<Canvas>();
  const Graphic* g = targetGraphic();
  if (!canvas)
    why += " (it is on no canvas)";
  else if (!canvas->isActive())
    why += " (its canvas \"" + canvas->object().name() + "\" is disabled)";
  else if (!canvas->blocksRays())
    why += " (its canvas \"" + canvas->object().name() + "\" lets presses through)";
  else if (!g || !g->isActive() || !g->raycastTarget)
    why += " (it has no shown graphic that takes presses)";
  return why;
}

std::string Button::whyNotPressable() const {
  std::string why = Pressable::whyNotPressable();
  return why.empty() ? whyNotUnderFinger() : why;
}

void Button::fingerTap() {
  if (UiEvents* ui = UiEvents::current()) ui->tapFinger(fingerPoint());
}

void Button::fingerDown() {
  if (UiEvents* ui = UiEvents::current()) fingers_.push_back(ui->putFingerDown(fingerPoint()));
}

void Button::fingerUp() {
  if (fingers_.empty()) return;
  const int finger = fingers_.front();
  // Forgotten before the lift, and even without a UiEvents, so the loop in onDestroyed ends.
  fingers_.erase(fingers_.begin());
  if (UiEvents* ui = UiEvents::current()) ui->liftFinger(finger);
}

void Button::onDestroyed() {
  // A finger a script holds on it is still on the screen: lift it.
  while (!fingers_.empty()) fingerUp();
}

}  // namespace engine
