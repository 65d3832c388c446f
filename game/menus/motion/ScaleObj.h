#pragma once

#include "engine/scene/Component.h"
#include "packages/tween/Ease.h"
#include "packages/tween/TweenOptions.h"

namespace game {

// When it first runs, its object's scale swings between (`_xx`, `_yy`) and its own.
class ScaleObj : public engine::Component {
 public:
  float _xx = 0.9f;
  float _yy = 0.9f;
  float _time = 1.f;
  float _delay = 0.f;
  tween::Ease _easetype = tween::Ease::Linear;
  tween::LoopType _looptype = tween::LoopType::PingPong;

  void onFirstRun() override;
};

}  // namespace game
