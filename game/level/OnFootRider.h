#pragma once

#include "engine/scene/Component.h"

namespace game {

class CheckVehilcestatusnow;

// What the level asks of the rider on foot (Charactercontrol, which comes with the camera
// rig): the rider registers itself as PlayercontrolUI::_currentplayercontroller, the
// level's get-in, get-out and jump buttons are forwarded to it, and the course triggers
// ask it whether a vehicle is being driven at all. A level without a rider on foot (the
// player starts in the vehicle and stays in it) has none, and those buttons do nothing.
class OnFootRider : public engine::Component {
 public:
  // PlayerInsidevehicle: the rider is driving a vehicle now.
  virtual bool insideVehicle() const = 0;
  // The record of the vehicle the rider is driving or last drove; null when none.
  virtual CheckVehilcestatusnow* currentVehicle() const = 0;

  virtual void GetInVehiclenow() = 0;
  virtual void GetVehicleNow() = 0;
  virtual void JumpNow() = 0;
  virtual void GetOutFromVehilcenow() = 0;
};

}  // namespace game
