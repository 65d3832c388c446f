/*
 * Turns pointer movement into a value from 0 to 1 and shows it through the handle's anchors. A
 * press notes where the handle was grabbed and then runs the drag code, which passes through
 * setPosition to setValue, where the handle is moved and the listeners are told.
 */
#include "engine/ui/ScrollBar.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectLayout.h"

namespace engine {
namespace {
// NaN fails the comparison and so becomes 0.
float clamp01(float v) { return v > 0.f ? std::min(v, 1.f) : 0.f; }
}  // namespace

void ScrollBar::setValue(float value) {
  const float v = clamp01(value);
  // Stops here on an equal value, which also ends loops between listeners that set each other.
  if (v == value_) return;
  value_ = v;
  placeHandle();
  const std::vector<Listener> listeners = onValueChanged;  // a listener may change the list
  for (const auto& l : listeners) l(value_);
}

void ScrollBar::setSize(float size) {
  size_ = clamp01(size);
  placeHandle();
}

float ScrollBar::position() const { return reversed() ? 1.f - value_ : value_; }
void ScrollBar::setPosition(float position) { setValue(reversed() ? 1.f - position : position); }

void ScrollBar::placeHandle() {
  RectLayout* h = handle.get();
  if (!h) return;
  // The handle's start has only 1 - size to travel: size 0.2 at position 0.5 spans 0.4 to 0.6.
  const float start = position() * (1.f - size_);
  const int axis = vertical() ? 1 : 0;
  glm::vec2 lo(0.f), hi(1.f);
  lo[axis] = start;
  hi[axis] = start + size_;
  h->setAnchors(lo, hi);
}

bool ScrollBar::pointerAlong(const PointerEvent& e, float& along) const {
  RectLayout* h = handle.get();
  SceneObject* area = h ? h->object().parent() : nullptr;
  RectLayout* rect = area ? area->get<RectLayout>() : nullptr;
  glm::vec2 local;
  if (!rect || !rect->screenPointToLocal(e.position, e.pressCamera, local)) return false;
  const RectFrame f = rect->frame();
  const int axis = vertical() ? 1 : 0;
  if (f.size[axis] <= 0.f) return false;
  along = (local[axis] - f.min()[axis]) / f.size[axis];
  return true;
}

void ScrollBar::onPress(const PointerEvent& e) {
  float along;
  if (!pointerAlong(e, along)) return;
  const float middle = position() * (1.f - size_) + size_ * 0.5f;
  // An offset of 0 makes the drag below centre the handle on the pointer.
  grabOffset_ = std::abs(along - middle) <= size_ * 0.5f ? along - middle : 0.f;
  onDrag(e);
}

void ScrollBar::onDrag(const PointerEvent& e) {
  float along;
  if (!pointerAlong(e, along) || size_ >= 1.f) return;  // a full-length handle has nowhere to go
  // Inverts placeHandle: a middle at 0.7 with size 0.2 gives 0.6 / 0.8 = 0.75.
  setPosition((along - grabOffset_ - size_ * 0.5f) / (1.f - size_));
}

}  // namespace engine
