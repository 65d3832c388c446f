#pragma once

#include "engine/scene/Component.h"
#include "packages/tween/Ease.h"
#include "packages/tween/TweenOptions.h"

namespace game {

// When it first runs, its object travels by (Xamount, Yamount, Zamount) in the world and
// back, for good: a floating sign, a swaying flag.
class TweenObject : public engine::Component {
 public:
  float Xamount = 0.f;
  float Yamount = 0.f;
  float Zamount = 0.f;
  float Timme = 3.f;
  float Dellay = 0.f;
  tween::Ease eastypee = tween::Ease::EaseInOutCubic;
  tween::LoopType loptype = tween::LoopType::PingPong;

  void onFirstRun() override;
};

}  // namespace game
