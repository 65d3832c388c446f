#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class RectLayout;
class ScrollBar;

// A viewport onto a larger content rectangle (a child of the view's object, with a rect
// mask on the view to cut it off at the edges): its position, per axis from 0 (the
// content's left or bottom edge at the viewport's) to 1 (its right or top edge), says
// which part shows. Scroll bars follow it and move it (their handle's place along the
// bar is the position), and so does a drag on the view itself (a drag that starts on a
// button in the content presses the button instead). Content no larger than the view
// sits at its top-left.
class ScrollView : public Component, public PointerTarget {
 public:
  Ref<RectLayout> content;
  Ref<ScrollBar> horizontalBar;
  Ref<ScrollBar> verticalBar;
  bool horizontal = true;
  bool vertical = true;

  glm::vec2 position() const { return position_; }
  void setPosition(glm::vec2 position);

  void onPress(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;

  void onCreated() override;
  void onFrame() override;

 private:
  // The content's rectangle in the view's frame, and the view's.
  bool frames(glm::vec2& viewMin, glm::vec2& viewSize, glm::vec2& contentMin, glm::vec2& contentSize) const;
  void place();
  void followBar(int axis);
  // Listens to the bars given (once each; bars may be given after the view is made).
  void connectBars();

  glm::vec2 position_{0.f, 1.f};  // the start of a list: its left, its top
  glm::vec2 grabbedAt_{0.f};      // the pointer's local point at the press
  glm::vec2 grabbedContentMin_{0.f};
  bool movingBars_ = false;
  Ref<ScrollBar> heardBars_[2];
};

}  // namespace engine
