#include "game/vehicles/ControlKeys.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace game {

namespace {

template <class T, class F>
void ifChanged(T now, T& last, const F& call) {
  if (now == last) return;
  last = now;
  if (call) call(now);
}

}  // namespace

void ControlKeys::onFrame() {
  const engine::Input& in = engine::input();
  const float vertical = std::clamp(in.axis("Vertical"), -1.f, 1.f);
  ifChanged(std::max(vertical, 0.f), forward_, forward);
  ifChanged(std::max(-vertical, 0.f), back_, back);
  ifChanged(std::clamp(in.axis("Horizontal"), -1.f, 1.f), steer_, steer);
  ifChanged(in.button("Jump"), handbrake_, handbrake);
  ifChanged(in.key(engine::Key::LeftShift) || in.key(engine::Key::RightShift), boost_, boost);
}

}  // namespace game
