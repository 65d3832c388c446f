#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/input/Pressable.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class Graphic;

// A Pressable of the user interface: a press landing on its graphics runs its bound
// operations (pointer down when the finger comes down, pointer up when it lifts, click
// when it lifts over the button again). While pressed it tints its target graphic with
// `pressedTint`; while not interactable with `disabledTint` (and presses do nothing).
//
// Scripts work it with a finger: `press` taps the middle of its rectangle and `hold`
// puts a finger down there, through the pointer events, so the press lands on whatever
// is on top there; `whyNotPressable` says when that would not be this button.
class Button : public Pressable, public PointerTarget {
 public:
  glm::vec4 normalTint{1.f};
  glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1.f};
  glm::vec4 disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  // The graphic it tints: the one on its own object unless another is given.
  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* graphic);
  glm::vec4 currentTint() const;
  bool pressed() const { return pressedBy_ > 0; }

  // The pixel a finger presses it at: the middle of its rectangle.
  glm::vec2 fingerPoint() const;

  bool takesPointer() const override;
  void onPress(const PointerEvent& e) override;
  void onRelease(const PointerEvent& e) override;
  void onClicked(const PointerEvent& e) override;

  std::string whyNotPressable() const override;
  void fingerTap() override;
  void fingerDown() override;
  void fingerUp() override;

  void onDestroyed() override;

 private:
  std::string whyNotUnderFinger() const;

  Ref<Graphic> target_;
  bool targetGiven_ = false;
  int pressedBy_ = 0;
  std::vector<int> fingers_;  // a script's fingers holding it down, oldest first
};

}  // namespace engine
