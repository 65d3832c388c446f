#pragma once

// The tween operations the game calls. Each takes the object, the target coordinates
// (axes left out keep their values), the duration in seconds and the options:
//   tween::moveFrom(panel, {.x = 1500.f}, 0.4f, {.delay = 0.15f, .ease = Ease::Spring, .space = Space::Local});
//   tween::scaleTo(button, {.x = 1.1f, .y = 1.1f}, 0.5f, {.ease = Ease::Linear, .loop = LoopType::PingPong});
//   tween::value(page, 0.f, 1.f, 1.f, {.ease = Ease::Linear, .realTime = true}, [](float a) { ... });
// The easing is kDefaultEase unless given; coordinates are world ones unless the options
// say local. Nothing moves without a tween system: the call reports it and returns an
// empty handle.

#include <functional>
#include <glm/vec3.hpp>

#include "packages/tween/Tween.h"
#include "packages/tween/TweenColorTarget.h"
#include "packages/tween/TweenHandle.h"
#include "packages/tween/TweenOptions.h"

namespace engine {
class SceneObject;
}

namespace tween {

// A tween of the object's transform, one kind of it; called as a function:
//   tween::moveTo(object, {.x = 0.f}, 0.5f, options)
class TransformTween {
 public:
  constexpr explicit TransformTween(TweenKind kind) : kind_(kind) {}
  TweenHandle operator()(engine::SceneObject& object, const Axes& axes, float seconds,
                         const TweenOptions& options = {}) const;

 private:
  TweenKind kind_;
};

// The object jumps to the given position at once (even with a delay) and moves back.
inline constexpr TransformTween moveFrom{TweenKind::MoveFrom};
// The object moves from where it is when the delay ends to the given position.
inline constexpr TransformTween moveTo{TweenKind::MoveTo};
// The scale jumps to the given one at once and goes back to its value.
inline constexpr TransformTween scaleFrom{TweenKind::ScaleFrom};
// The scale goes from its value when the delay ends to the given one.
inline constexpr TransformTween scaleTo{TweenKind::ScaleTo};
// The scale goes from its value to that value times the given factors.
inline constexpr TransformTween scaleBy{TweenKind::ScaleBy};
// A springy bounce of the scale by up to the given amount either side of its value,
// ending on it exactly. The punch has its own shape; the easing option does not apply.
inline constexpr TransformTween punchScale{TweenKind::PunchScale};
// Turns to the given Euler angles, the shorter way round on each axis given (so a swing
// wider than half a turn needs a value tween that sets the angle itself).
inline constexpr TransformTween rotateTo{TweenKind::RotateTo};

// A number runs from `from` to `to`; `onStep` gets it each frame while `owner` lives.
// Stopping the owner's tweens stops it too. The space option does not apply.
TweenHandle value(engine::SceneObject& owner, float from, float to, float seconds, const TweenOptions& options,
                  std::function<void(float)> onStep);
// The alpha of `graphic` runs from `from` to `to`; each step keeps the graphic's red, green
// and blue as they are then. It ends with `owner`, and with the graphic when that is a
// component (or another tracked thing) that goes first.
TweenHandle fadeAlpha(engine::SceneObject& owner, TweenColorTarget& graphic, float from, float to, float seconds,
                      const TweenOptions& options = {});

// Ends every running tween of `object` (its value tweens too); values stay where they are.
void stop(engine::SceneObject& object);
bool isTweening(const engine::SceneObject& object);

}  // namespace tween
