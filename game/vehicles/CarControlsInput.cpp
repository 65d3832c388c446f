#include "game/vehicles/CarControlsInput.h"

#include "game/level/PlayercontrolUI.h"
#include "game/vehicles/CheckVehilcestatusnow.h"
#include "packages/carphysics/CarController.h"

namespace game {

carphysics::CarController* CarControlsInput::currentCar() {
  CheckVehilcestatusnow* record = PlayercontrolUI::_CheckVehilceref.get();
  return record && record->_Currentvehicle == Vehicletype::Car ? record->_MotrController : nullptr;
}

void CarControlsInput::CarAccel(float amount) {
  if (auto* car = currentCar()) car->gasInput = amount;
}

void CarControlsInput::CarBrake(float amount) {
  if (auto* car = currentCar()) car->brakeInput = amount;
}

void CarControlsInput::CarSteer(float amount) {
  if (auto* car = currentCar()) car->steerInput = amount;
}

void CarControlsInput::CarHandBrake(bool held) {
  if (auto* car = currentCar()) car->handbrakeInput = held ? 1.f : 0.f;
}

void CarControlsInput::CarBoost(bool held) {
  if (auto* car = currentCar()) car->boostInput = held;
}

}  // namespace game
