#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/common/EnumNames.h"

namespace game {

// The local axis a prop turns about.
enum class RotationAxis : int { X = 0, Y = 1, Z = 2 };
template <>
struct EnumNames<RotationAxis> {
  static constexpr std::array<std::string_view, 3> names{"X", "Y", "Z"};
};
// The unit vector of the axis.
glm::vec3 axisVector(RotationAxis axis);

// What a RotatePendulumObject does.
enum class Typee : int { Rotation = 0, Pendulum = 1 };
template <>
struct EnumNames<Typee> {
  static constexpr std::array<std::string_view, 2> names{"Rotation", "Pendulum"};
};

// A spinning or swinging prop (a pendulum's pivot, a spinning blade).
//   Rotation: each frame, when `speed` is not 0, it turns `speed` degrees about its local
//             `axis` -- per frame, not per second, so it turns as fast as frames come,
//             also while the time scale is 0.
//   Pendulum: when first run it turns to `pendulum_dist` degrees before its current angle
//             about `axis`, then swings (local) to `pendulum_dist` past it in
//             `pendumum_time` s, easing in and out (sine), back and forth forever: a tween
//             in game time, which stands still at time scale 0.
class RotatePendulumObject : public engine::Component {
 public:
  Typee r_type = Typee::Rotation;
  RotationAxis axis = RotationAxis::Z;
  float pendulum_dist = 1.f;  // degrees either side
  float pendumum_time = 1.f;  // seconds per swing
  float speed = 0.f;          // degrees per frame

  void onFirstRun() override;
  void onFrame() override;
};

}  // namespace game
