#include "packages/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// How far the back curves overshoot: about 10 % of the distance.
constexpr float kBack = 1.70158f;

float inOut(float t, float (*in)(float)) { return t < 0.5f ? in(2.f * t) / 2.f : 1.f - in(2.f - 2.f * t) / 2.f; }

float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inSine(float t) { return 1.f - std::cos(t * kPi / 2.f); }
float inBack(float t) { return t * t * ((kBack + 1.f) * t - kBack); }

// A damped oscillation that starts at 0 and lands exactly on 1 at the end: the (1 - t)
// factor pins the end, the exponential lets the swings die away.
float spring(float t) { return 1.f - (1.f - t) * std::exp(-6.f * t) * std::cos(3.f * kPi * t); }

}  // namespace

float ease(Ease curve, float t) {
  t = std::clamp(t, 0.f, 1.f);
  const float u = 1.f - t;
  switch (curve) {
    case Ease::EaseInQuad: return inQuad(t);
    case Ease::EaseOutQuad: return 1.f - inQuad(u);
    case Ease::EaseInOutQuad: return inOut(t, inQuad);
    case Ease::EaseInCubic: return inCubic(t);
    case Ease::EaseOutCubic: return 1.f - inCubic(u);
    case Ease::EaseInOutCubic: return inOut(t, inCubic);
    case Ease::EaseInSine: return inSine(t);
    case Ease::EaseOutSine: return std::sin(t * kPi / 2.f);
    case Ease::EaseInOutSine: return (1.f - std::cos(t * kPi)) / 2.f;
    case Ease::Linear: return t;
    case Ease::Spring: return spring(t);
    case Ease::EaseOutBack: return 1.f - inBack(u);
    case Ease::EaseInBack: return inBack(t);
    case Ease::EaseInOutBack: return inOut(t, inBack);
  }
  return t;  // a stored value outside the list: move evenly
}

float punchShape(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return (1.f - t) * std::sin(4.f * kPi * t);
}

}  // namespace tween
