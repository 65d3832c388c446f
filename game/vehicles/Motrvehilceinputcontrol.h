#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// Marks the object that carries the car-controls canvas (the level takes the canvas from
// it). The car's on-screen controls are the car package's, on the same object
// (CarControlsInput).
class Motrvehilceinputcontrol : public engine::Component {
 public:
  static inline engine::Ref<Motrvehilceinputcontrol> Obj;

  void onCreated() override { Obj = this; }
};

}  // namespace game
