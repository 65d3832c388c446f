#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Camera;
class Canvas;
class Graphic;

// One pointer's press, drag or release as a pointer target receives it.
struct PointerEvent {
  int pointerId = 0;          // the touch (0 is the mouse)
  glm::vec2 position{0.f};    // pixels from the top-left corner, now
  glm::vec2 delta{0.f};       // since this pointer's last event
  glm::vec2 pressPosition{0.f};
  // The camera the pressed canvas is seen through (none for a screen canvas): what
  // RectLayout::screenPointToLocal wants for the conversion.
  const Camera* pressCamera = nullptr;
  Graphic* pressed = nullptr;  // the graphic the press landed on
  Canvas* canvas = nullptr;
};

// A component that reacts to pointers: a press that lands on a graphic goes to the
// nearest active component at or above the graphic's object that is a pointer target.
// It then gets the drags and the release of that pointer wherever the pointer goes, and
// a click when the release is over it again.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  // False to take presses without acting on them (a button that is not interactable):
  // the press stops here either way.
  virtual bool takesPointer() const { return true; }
  virtual void onPress(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onRelease(const PointerEvent&) {}
  virtual void onClicked(const PointerEvent&) {}
};

}  // namespace engine
