#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Operation.h"
#include "engine/scene/Component.h"

namespace engine {

// Something a finger can press: a button, a pedal. It carries operations bound to its
// click (press and release on it), to the pointer going down and to it coming up. The
// UI toolkit's buttons are Pressables; scripts press them by their operations' names.
class Pressable : public Component {
 public:
  enum class Trigger { Click, PointerDown, PointerUp };
  struct Binding {
    Trigger trigger;
    Operation operation;
    OperationArg arg;
  };

  Pressable& onClick(Operation op, OperationArg arg = {});
  Pressable& onPointerDown(Operation op, OperationArg arg = {});
  Pressable& onPointerUp(Operation op, OperationArg arg = {});
  const std::vector<Binding>& bindings() const { return bindings_; }
  bool isBoundTo(Trigger trigger, std::string_view operation) const;
  bool isBoundTo(Trigger trigger, std::string_view operation, std::string_view argText) const;

  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }

  // Empty when a finger could press it now, else why not ("hidden", "not interactable").
  virtual std::string whyNotPressable() const;

  // What a finger does; each runs the bound operations of that trigger in binding order.
  void pointerDown();
  void pointerUp();
  void click();
  // The whole tap: down, up, click.
  virtual void tap();

  // How a script's finger works it (`press`, `hold`). A plain Pressable runs its
  // bindings at once; the UI toolkit's buttons put a finger on the screen at their
  // centre instead, so the press goes wherever a real finger's would.
  virtual void fingerTap() { tap(); }
  virtual void fingerDown() { pointerDown(); }
  virtual void fingerUp() { pointerUp(); }

 private:
  void fire(Trigger trigger);
  std::vector<Binding> bindings_;
  bool interactable_ = true;
};

}  // namespace engine
