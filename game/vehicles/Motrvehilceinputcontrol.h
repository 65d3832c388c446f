#pragma once

#include "engine/scene/Ref.h"
#include "game/common/Page.h"

namespace game {

// Marks the object that carries the car-controls canvas (the level takes the canvas from
// it). The car's on-screen controls are the car package's, on the same object
// (CarControlsInput). The canvas is a HUD panel: its showing and hiding are in the event log.
class Motrvehilceinputcontrol : public Page<Motrvehilceinputcontrol> {
 public:
  static inline engine::Ref<Motrvehilceinputcontrol> Obj;
};

}  // namespace game
