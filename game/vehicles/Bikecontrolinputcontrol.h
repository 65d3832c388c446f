#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class BikeControl;

// The bike control bridge: it sits on the object of the bike-controls canvas and carries
// the on-screen pedals, steering, handbrake and boost to the current motorbike's
// touch-mode inputs. Each setter does nothing while no bike is bridged.
class Bikecontrolinputcontrol : public engine::Component {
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

  void onCreated() override { Obj = this; }
};

}  // namespace game
