/*
 * Passes the level's camera requests to the follow camera, which is looked up anew when needed
 * instead of being kept. With no camera in the scene, a request has no effect.
 */
#include "game/level/LevelCamera.h"

#include "engine/scene/SceneObject.h"
#include "game/vehicles/CheckVehilcestatusnow.h"
#include "packages/carphysics/CarCamera.h"

namespace game {

bool LevelCamera::exists() { return carphysics::CarCamera::find() != nullptr; }

void LevelCamera::followVehicle(CheckVehilcestatusnow& record) {
  if (carphysics::CarCamera* camera = carphysics::CarCamera::find()) camera->setPlayerCar(&record.object());
}

void LevelCamera::moveToVehicle(engine::SceneObject& vehicle) {
  carphysics::CarCamera* camera = carphysics::CarCamera::find();
  if (!camera) return;
  // The target is set before the snap, so the jump goes to this vehicle and not to one followed
  // before.
  if (camera->playerCar() != &vehicle) camera->setPlayerCar(&vehicle);
  camera->snap();
}

void LevelCamera::changeCameraNow() {}
void LevelCamera::finishCam(engine::SceneObject& vehicle) {
  carphysics::CarCamera* camera = carphysics::CarCamera::find();
  if (camera && camera->playerCar() != &vehicle) camera->setPlayerCar(&vehicle);
}
void LevelCamera::setView(int /*camview*/) {}
void LevelCamera::setHeight(float /*metres*/) {}
bool LevelCamera::dontFollowNow() { return false; }

}  // namespace game
