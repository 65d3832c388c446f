/*
 * Turns polled keyboard and pad state into change events for the vehicle's controls. The stored
 * values start at rest, so nothing is sent until an input first moves.
 */
#include "game/vehicles/ControlKeys.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace game {

namespace {

template <class T>
void ifChanged(T now, T& last, const engine::Operation& op, engine::OperationArg arg) {
  // The new value is stored even when no operation is bound, so one bound later waits for the next
  // change.
  if (now == last) return;
  last = now;
  if (op.call) op.call(arg);
}

}  // namespace

void ControlKeys::onFrame() {
  const engine::Input& in = engine::input();
  const float vertical = std::clamp(in.axis("Vertical"), -1.f, 1.f);
  const float ahead = std::max(vertical, 0.f), behind = std::max(-vertical, 0.f);
  const float turn = std::clamp(in.axis("Horizontal"), -1.f, 1.f);
  const bool hand = in.button("Jump"), boosting = in.key(engine::Key::LeftShift) || in.key(engine::Key::RightShift);
  // Vertical at -0.4 gives ahead 0 and behind 0.4; with backSign -1 the back operation receives
  // -0.4.
  ifChanged(ahead, forward_, forward, ahead);
  ifChanged(behind, back_, back, behind * backSign);
  ifChanged(turn, steer_, steer, turn);
  ifChanged(hand, handbrake_, handbrake, hand);
  ifChanged(boosting, boost_, boost, boosting);
}

}  // namespace game
