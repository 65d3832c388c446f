/*
 * Keeps a list of operations, each with its trigger and argument, and runs the matching ones when
 * that trigger fires. The three binding methods append and return the object, so calls can be
 * chained, and binding the same operation twice runs it twice. Firing does not ask whether the
 * object can be pressed; a caller that cares checks whyNotPressable first.
 */
#include "engine/input/Pressable.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Pressable& Pressable::onClick(Operation op, OperationArg arg) {
  bindings_.push_back({Trigger::Click, std::move(op), std::move(arg)});
  return *this;
}
Pressable& Pressable::onPointerDown(Operation op, OperationArg arg) {
  bindings_.push_back({Trigger::PointerDown, std::move(op), std::move(arg)});
  return *this;
}
Pressable& Pressable::onPointerUp(Operation op, OperationArg arg) {
  bindings_.push_back({Trigger::PointerUp, std::move(op), std::move(arg)});
  return *this;
}

bool Pressable::isBoundTo(Trigger trigger, std::string_view operation) const {
  for (const auto& b : bindings_)
    if (b.trigger == trigger && b.operation.name == operation) return true;
  return false;
}

// The argument tells apart bindings that share an operation, such as one called with 1 and another
// with 2.
bool Pressable::isBoundTo(Trigger trigger, std::string_view operation, std::string_view argText) const {
  for (const auto& b : bindings_)
    if (b.trigger == trigger && b.operation.name == operation && operationArgMatches(b.arg, argText)) return true;
  return false;
}

// The first reason found wins, so an object both hidden and disabled reports "hidden".
std::string Pressable::whyNotPressable() const {
  if (object().isDestroyed()) return "destroyed";
  if (!object().shownInHierarchy()) return "hidden";
  if (!enabled()) return "disabled";
  if (!interactable_) return "not interactable";
  return {};
}

void Pressable::fire(Trigger trigger) {
  // An operation may change the bindings (or destroy this object): copy first.
  std::vector<Binding> list;
  for (const auto& b : bindings_)
    if (b.trigger == trigger) list.push_back(b);
  // Bindings added by an operation during this loop wait for the next firing.
  for (const auto& b : list)
    if (b.operation.call) b.operation.call(b.arg);
}

void Pressable::pointerDown() { fire(Trigger::PointerDown); }
void Pressable::pointerUp() { fire(Trigger::PointerUp); }
void Pressable::click() { fire(Trigger::Click); }

void Pressable::tap() {
  pointerDown();
  pointerUp();
  click();
}

}  // namespace engine
