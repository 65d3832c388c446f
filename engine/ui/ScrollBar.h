#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class RectLayout;

// A bar with a handle that slides along it: its value, 0 to 1, says where the handle
// is, from the end its direction starts at (0 the left for LeftToRight, the top for
// TopToBottom). `size` is the handle's length as a fraction of the bar. The handle is a
// rect layout inside the sliding area (usually the bar itself); the bar sets its
// anchors. Dragging the handle moves it with the pointer; a press beside it jumps the
// handle's middle to the pointer.
class ScrollBar : public Component, public PointerTarget {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  using Listener = std::function<void(float)>;

  Ref<RectLayout> handle;
  Direction direction = Direction::LeftToRight;
  bool interactable = true;
  std::vector<Listener> onValueChanged;

  float value() const { return value_; }
  // Kept within 0..1 (NaN is 0); listeners hear of a change.
  void setValue(float value);
  float size() const { return size_; }
  void setSize(float size);

  // The handle's place along the bar from its left or bottom end (0..1), whatever the
  // direction: what a scroll view shows.
  float position() const;
  void setPosition(float position);

  bool takesPointer() const override { return interactable; }
  void onPress(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;

  void onCreated() override { placeHandle(); }

 private:
  bool vertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  // The pointer's place along the sliding area, from its left or bottom (0..1).
  bool pointerAlong(const PointerEvent& e, float& along) const;
  void placeHandle();

  float value_ = 0.f;
  float size_ = 0.2f;
  float grabOffset_ = 0.f;  // from the handle's middle to where it was grabbed
};

}  // namespace engine
