/*
 * Makes the chosen vehicle at the start point and shares its record with the level's controls.
 * Showing runs creation at once and the camera lookup later; SetCar then joins the two results.
 */
#include "game/vehicles/Instantiateplayervehilce.h"

#include "engine/scene/SceneObject.h"
#include "game/level/PlayercontrolUI.h"
#include "game/vehicles/CheckVehilcestatusnow.h"
#include "game/vehicles/VehicleResource.h"
#include "packages/carphysics/CarCamera.h"

namespace game {

std::string Instantiateplayervehilce::Selectedvehiclename = "Car1";

void Instantiateplayervehilce::onShown() {
  myTrans = &object();
  createMyNormalCar();
  callLater("Dealy", 0.5f, [this] { Dealy(); });
}

void Instantiateplayervehilce::createMyNormalCar() {
  engine::SceneObject* start = myTrans.get();
  if (!start) start = &object();
  std::string made;
  engine::SceneObject* root = VehicleResource::create(Selectedvehiclename, start->transform().position(),
                                                      start->transform().rotation(), &made);
  // On failure the previous car and published record stay in place.
  if (!root) return;
  // The test uses the name really built: if a missing bike falls back to "Car1", the result must
  // count as a car.
  if (!VehicleResource::isBike(made)) vehicle = root;
  if (auto* record = root->get<CheckVehilcestatusnow>()) PlayercontrolUI::_CheckVehilceref = record;
}

void Instantiateplayervehilce::Dealy() { scr_Cam = carphysics::CarCamera::find(); }

// Does nothing until Dealy has found a camera.
void Instantiateplayervehilce::SetCar() {
  if (carphysics::CarCamera* cam = scr_Cam.get()) cam->setPlayerCar(vehicle.get());
}

}  // namespace game
