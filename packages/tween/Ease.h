#pragma once

namespace tween {

// Easing curves: how a tween's progress (0 at its start, 1 at its end) is shaped. The
// order of the values is part of the scene's configuration (a stored 0 means ease-in
// quadratic), so new curves go at the end.
enum class Ease {
  EaseInQuad = 0,
  EaseOutQuad,
  EaseInOutQuad,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  Linear,
  Spring,       // overshoots about 12 %, swings back and settles on 1
  EaseOutBack,  // overshoots about 10 % and settles on 1
  EaseInBack,   // draws back about 10 % below 0 first
  EaseInOutBack,
};

// What a tween uses when its caller names no easing: a gentle stop, which suits the
// fly-ins and pop-ins of the menus.
inline constexpr Ease kDefaultEase = Ease::EaseOutQuad;

// The curve at `t`, with t limited to [0, 1]. Every curve gives 0 at 0 and 1 at 1; between
// them the spring and back curves leave [0, 1].
float ease(Ease curve, float t);

// The shape of a punch: 0 at the start and at the end, swinging out and back twice with
// a fading swing; its first and largest swing reaches almost 1.
float punchShape(float t);

}  // namespace tween
