#pragma once

namespace game {

class CheckVehilcestatusnow;

// What the bot rider holds, in the player's own controls: the pedals, steering,
// handbrake and boost.
struct BotInputs {
  float forward = 0.f;  // 0..1
  float back = 0.f;     // 0..1 (the brake; the back pedal)
  float steer = 0.f;    // -1..1, right positive
  bool handbrake = false;
  bool boost = false;

  bool operator==(const BotInputs&) const = default;
};

// Hands the bot's inputs to the vehicle through the level's control bridges, as the
// on-screen controls do: a motorbike's through Bikecontrolinputcontrol, a car's through
// the car canvas's CarControlsInput. Only a control that changed is passed on, so a
// player's finger or key on another control is left alone.
class BotControls {
 public:
  void apply(const CheckVehilcestatusnow& vehicle, const BotInputs& wanted);
  // Lets go of everything the bot holds.
  void release(const CheckVehilcestatusnow& vehicle) { apply(vehicle, BotInputs{}); }

 private:
  BotInputs held_;
};

}  // namespace game
