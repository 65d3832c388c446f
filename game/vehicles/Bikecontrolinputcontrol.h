#pragma once

#include "engine/scene/Ref.h"
#include "game/common/Page.h"

namespace game {

class BikeControl;

// The bike control bridge: it sits on the object of the bike-controls canvas and carries
// the on-screen pedals, steering, handbrake and boost to the current motorbike's
// touch-mode inputs. Each setter does nothing while no bike is bridged. The canvas is a
// HUD panel: its showing and hiding are in the event log.
class Bikecontrolinputcontrol : public Page<Bikecontrolinputcontrol> {
 public:
  static inline engine::Ref<Bikecontrolinputcontrol> Obj;
  // The bike receiving the inputs: set by the level at its start and by the rider on
  // getting on a bike.
  engine::Ref<BikeControl> bikeScript;

  void BikeAccelForward(float amount);  // -> accelFwd
  void BikeAccelBack(float amount);     // -> accelBack (negative when pressed)
  void BikeSteer(float amount);         // -> steerAmount, -1..1
  void BikeHandBrake(bool HBrakeing);   // -> brake
  void BikeShift(bool Shifting);        // -> shift (boost)
};

}  // namespace game
