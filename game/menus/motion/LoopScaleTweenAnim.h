#pragma once

#include "engine/scene/Component.h"
#include "packages/tween/Ease.h"
#include "packages/tween/TweenOptions.h"

namespace game {

// Breathes: each time its object is shown, after `_delay`, its scale swings from 1 to
// (`_xx`, `_yy`) and back, for as long as it is shown. A start still waiting from an earlier
// showing is dropped.
class LoopScaleTweenAnim : public engine::Component {
 public:
  static constexpr const char* kStart = "StartLoop";

  float _xx = 1.1f;
  float _yy = 1.1f;
  float _time = 0.5f;
  float _delay = 0.f;
  tween::Ease _easetype = tween::Ease::Linear;
  tween::LoopType _looptype = tween::LoopType::PingPong;

  void onShown() override;

 private:
  void start();
};

}  // namespace game
