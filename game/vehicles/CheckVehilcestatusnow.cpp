/*
 * Turns a vehicle's driving on, or freezes a bike's body, through the controller pointers its
 * template filled in. The vehicle type picks the branch, so a car never reaches the bike
 * controllers.
 */
#include "game/vehicles/CheckVehilcestatusnow.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/vehicles/BikeControl.h"
#include "packages/carphysics/CarController.h"
#include "packages/racingbike/MotorbikeController.h"

namespace game {

namespace {

// The body is looked up on the controller's own object; without one, only the controller is
// enabled.
void enableWithDynamicBody(engine::Component& controller) {
  controller.setEnabled(true);
  if (auto* body = controller.object().get<engine::RigidBody>()) body->setKinematic(false);
}

}  // namespace

void CheckVehilcestatusnow::EnableVehilcenow() {
  if (_Currentvehicle == Vehicletype::Car) {
    if (_MotrController)
      _MotrController->setEnabled(true);
    else
      engine::Log::report(engine::LogLevel::Error, object().name() + ": a car record without its car controller");
    return;
  }
  if (_Bikecontrolref) enableWithDynamicBody(*_Bikecontrolref);
  if (_MotorbikeController) enableWithDynamicBody(*_MotorbikeController);
}

// Looks only at _Bikecontrolref, so cars and racing-package bikes are left as they are.
void CheckVehilcestatusnow::Makeiskinematic() {
  if (!_Bikecontrolref) return;
  if (auto* body = _Bikecontrolref->object().get<engine::RigidBody>()) body->setKinematic(true);
}

}  // namespace game
