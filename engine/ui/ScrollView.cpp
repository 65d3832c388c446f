/*
 * Keeps a scroll position per axis and moves the content's anchored position to match it. Bars
 * report through followBar, while drags go through setPosition, which also moves the bars; both
 * end in place. Each frame connects newly given bars and places the content again, so changes of
 * size are picked up without a call.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollBar.h"

namespace engine {

void ScrollView::connectBars() {
  for (int axis = 0; axis < 2; ++axis) {
    ScrollBar* bar = (axis == 0 ? horizontalBar : verticalBar).get();
    if (!bar || heardBars_[axis] == bar) continue;
    heardBars_[axis] = bar;
    Ref<ScrollView> self(this);
    bar->onValueChanged.push_back([self, axis, bar](float) {
      // The listener stays in the bar's list after the view is given another bar; this comparison
      // keeps the former one from steering it.
      if (ScrollView* v = self.get(); v && v->heardBars_[axis] == bar) v->followBar(axis);
    });
    // A newly connected bar decides the position on its axis, replacing the view's own.
    followBar(axis);
  }
}

void ScrollView::onCreated() {
  connectBars();
  place();
}

void ScrollView::onFrame() {
  connectBars();
  place();  // the content may have grown
}

void ScrollView::followBar(int axis) {
  if (movingBars_) return;
  const ScrollBar* bar = (axis == 0 ? horizontalBar : verticalBar).get();
  if (!bar) return;
  position_[axis] = bar->position();
  place();
}

void ScrollView::setPosition(glm::vec2 position) {
  position_ = glm::clamp(position, glm::vec2(0.f), glm::vec2(1.f));
  place();
  // The bars call back into followBar while they are moved; the flag keeps position_ as set here.
  movingBars_ = true;
  if (ScrollBar* bar = horizontalBar.get()) bar->setPosition(position_.x);
  if (ScrollBar* bar = verticalBar.get()) bar->setPosition(position_.y);
  movingBars_ = false;
}

bool ScrollView::frames(glm::vec2& viewMin, glm::vec2& viewSize, glm::vec2& contentMin, glm::vec2& contentSize) const {
  RectLayout* c = content.get();
  RectLayout* view = object().get<RectLayout>();
  // The content must be a direct child, since its local position is read as a point in the view's
  // frame.
  if (!c || !view || c->object().parent() != &object()) return false;
  const RectFrame vf = view->frame();
  const RectFrame cf = c->frame();
  viewMin = vf.min();
  viewSize = vf.size;
  // Read after c->frame(), which may have moved the transform. The frame's min counts from the
  // content's pivot, and the local position shifts it into the view's frame.
  contentMin = glm::vec2(c->transform().localPosition()) + cf.min();
  contentSize = cf.size;
  return true;
}

void ScrollView::place() {
  glm::vec2 viewMin, viewSize, contentMin, contentSize;
  if (!frames(viewMin, viewSize, contentMin, contentSize)) return;
  const glm::vec2 spare = contentSize - viewSize;
  glm::vec2 wanted = contentMin;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    // With the view's min at 0, a view of 100 and content of 300, position 0.5 puts the content's
    // min at -100.
    if (spare[axis] > 0.f)
      wanted[axis] = viewMin[axis] - position_[axis] * spare[axis];
    else  // all of it shows: at the left, at the top
      wanted[axis] = axis == 0 ? viewMin.x : viewMin.y + viewSize.y - contentSize.y;
  }
  // Moving by the difference works whatever the content's anchors and pivot are.
  if (wanted != contentMin) content->setAnchoredPosition(content->anchoredPosition() + (wanted - contentMin));
}

void ScrollView::onPress(const PointerEvent& e) {
  RectLayout* view = object().get<RectLayout>();
  glm::vec2 viewMin, viewSize, contentSize;
  if (!view || !frames(viewMin, viewSize, grabbedContentMin_, contentSize)) return;
  view->screenPointToLocal(e.position, e.pressCamera, grabbedAt_);
}

void ScrollView::onDrag(const PointerEvent& e) {
  RectLayout* view = object().get<RectLayout>();
  glm::vec2 local, viewMin, viewSize, contentMin, contentSize;
  if (!view || !view->screenPointToLocal(e.position, e.pressCamera, local) ||
      !frames(viewMin, viewSize, contentMin, contentSize))
    return;
  // Measured from the press, not from the last event, so clamping and rounding do not add up over
  // a drag.
  const glm::vec2 movedMin = grabbedContentMin_ + (local - grabbedAt_);
  const glm::vec2 spare = contentSize - viewSize;
  glm::vec2 p = position_;
  // Inverts place: a min of -50 with 200 to spare gives 0.25. An axis that cannot scroll keeps its
  // position.
  for (int axis = 0; axis < 2; ++axis)
    if ((axis == 0 ? horizontal : vertical) && spare[axis] > 0.f) p[axis] = (viewMin[axis] - movedMin[axis]) / spare[axis];
  setPosition(p);
}

}  // namespace engine
