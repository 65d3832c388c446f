/*
 * Copies each control value into the enabled car controllers of the scene. The controllers are
 * searched for on every call, so no list of cars has to be kept up to date, and a car enabled
 * later receives the values of later calls only.
 */
#include "game/vehicles/CarControlsInput.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "packages/carphysics/CarController.h"

namespace game {

template <class F>
void CarControlsInput::toDrivenCars(F set) const {
  for (carphysics::CarController* car : object().runtime().findComponents<carphysics::CarController>())
    if (car->enabled()) set(*car);
}

void CarControlsInput::CarAccel(float amount) {
  toDrivenCars([&](carphysics::CarController& car) { car.gasInput = amount; });
}

void CarControlsInput::CarBrake(float amount) {
  toDrivenCars([&](carphysics::CarController& car) { car.brakeInput = amount; });
}

void CarControlsInput::CarSteer(float amount) {
  toDrivenCars([&](carphysics::CarController& car) { car.steerInput = amount; });
}

void CarControlsInput::CarHandBrake(bool held) {
  // The controller takes the handbrake as a number, so held becomes full pull and released becomes
  // none.
  toDrivenCars([&](carphysics::CarController& car) { car.handbrakeInput = held ? 1.f : 0.f; });
}

void CarControlsInput::CarBoost(bool held) {
  toDrivenCars([&](carphysics::CarController& car) { car.boostInput = held; });
}

}  // namespace game
