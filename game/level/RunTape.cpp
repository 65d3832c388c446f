/*
 * Copies controls between the ridden vehicle and the tape, one TapeStep per physics step. read()
 * and write() both look for the bike controller first and the car's second, so a step returns to
 * the fields it came from.
 */
#include "game/level/RunTape.h"

#include "game/level/PlayercontrolUI.h"
#include "game/vehicles/BikeControl.h"
#include "game/vehicles/CheckVehilcestatusnow.h"
#include "packages/carphysics/CarController.h"

namespace game {

TapeStep RunTape::read(const CheckVehilcestatusnow& vehicle) {
  if (const BikeControl* bike = vehicle._Bikecontrolref)
    return {bike->accelFwd, bike->accelBack, bike->steerAmount, bike->brake ? 1.f : 0.f, bike->shift};
  if (const carphysics::CarController* car = vehicle._MotrController)
    return {car->gasInput, car->brakeInput, car->steerInput, car->handbrakeInput, car->boostInput};
  return {};
}

void RunTape::write(CheckVehilcestatusnow& vehicle, const TapeStep& s) {
  if (BikeControl* bike = vehicle._Bikecontrolref) {
    bike->accelFwd = s.forward;
    bike->accelBack = s.back;
    bike->steerAmount = s.steer;
    // A bike's brake is on or off: read() stores it as 1 or 0, and here anything but 0 is on.
    bike->brake = s.handbrake != 0.f;
    bike->shift = s.boost;
  } else if (carphysics::CarController* car = vehicle._MotrController) {
    car->gasInput = s.forward;
    car->brakeInput = s.back;
    car->steerInput = s.steer;
    car->handbrakeInput = s.handbrake;
    car->boostInput = s.boost;
  }
}

void RunTape::onPhysicsStep() {
  CheckVehilcestatusnow* vehicle = PlayercontrolUI::_CheckVehilceref.get();
  if (mode == Mode::off || !vehicle) return;
  if (mode == Mode::record) {
    steps.push_back(read(*vehicle));
    ++next_;
  } else if (next_ < steps.size()) {
    write(*vehicle, steps[next_++]);
  } else {
    // Zeros are written rather than nothing, as the last recorded gas or steering could otherwise
    // stay held.
    write(*vehicle, TapeStep{});  // past the end: hands off
  }
}

}  // namespace game
