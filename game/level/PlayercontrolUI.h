#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class CheckVehilcestatusnow;

// The level's on-screen control switcher. So far it holds the record of the level's
// current vehicle, which the start point that made the vehicle publishes (the level run
// controller wires the camera and the controls to it).
class PlayercontrolUI : public engine::Component {
 public:
  static inline engine::Ref<PlayercontrolUI> Obj;
  // The record of the vehicle made at the start point shown last; empty once it is gone.
  static inline engine::Ref<CheckVehilcestatusnow> _CheckVehilceref;
};

}  // namespace game
