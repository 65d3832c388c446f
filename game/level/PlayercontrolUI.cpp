/*
 * Connects the current vehicle with the camera, the control canvases and the run controller.
 * StartGame needs the vehicle record to be set beforehand and wires up its car or bike;
 * Showcontrols later returns that same vehicle to its save point. The on-foot operations go to
 * whichever rider has registered. References are looked up at each call and tested, since the
 * level, record or rider may be absent.
 */
#include "game/level/PlayercontrolUI.h"

#include "engine/physics/RigidBody.h"
#include "engine/ui/Canvas.h"
#include "game/level/CheckTrigger.h"
#include "game/level/LevelCamera.h"
#include "game/level/OnFootRider.h"
#include "game/level/UIcontrols.h"
#include "game/vehicles/BikeControl.h"
#include "game/vehicles/Bikecontrolinputcontrol.h"
#include "game/vehicles/CheckVehilcestatusnow.h"
#include "packages/carphysics/CarController.h"

namespace game {

namespace {

void showCanvas(const engine::Ref<engine::Canvas>& canvas) {
  if (engine::Canvas* c = canvas.get()) c->object().show();
}

// Takes either kind of controller, or null, so callers can pass both of a record's controllers
// without testing them.
void setKinematic(engine::Component* controller, bool kinematic) {
  if (!controller) return;
  if (auto* body = controller->object().get<engine::RigidBody>()) body->setKinematic(kinematic);
}

// The vehicle of `controller` back on its save point: stopped there, with its physics on.
void backToSavePoint(engine::Component& controller) {
  engine::SceneObject& vehicle = controller.object();
  // A vehicle without a CheckTrigger has no save point: it stays where it is but is still stopped
  // below.
  if (auto* trigger = vehicle.get<CheckTrigger>()) {
    vehicle.transform().setPosition(trigger->Savepos);
    vehicle.transform().setEulerAngles(trigger->Saverot);
  }
  if (auto* body = vehicle.get<engine::RigidBody>()) {
    // Physics goes on before the speeds are cleared, so the zeros are set on a body that is
    // already moving freely.
    body->setKinematic(false);
    // It stands still there: the speed it crashed or was stuck with stays behind.
    body->setVelocity(glm::vec3(0.f));
    body->setAngularVelocity(glm::vec3(0.f));
  }
}

}  // namespace

void PlayercontrolUI::StartGame() {
  Hidecontrols();
  CheckVehilcestatusnow* record = _CheckVehilceref.get();
  UIcontrols* level = UIcontrols::Obj.get();
  if (!record) return;
  // A car controller takes precedence here: the bike's canvas and input bridge are set up only
  // without one.
  if (carphysics::CarController* car = record->_MotrController) {
    if (level) {
      showCanvas(level->MotrCanvas);
      // The callback stays with the car, so it holds a reference that is tested at each impact; a
      // hit after the level is gone is dropped.
      car->damageReport = [level = engine::Ref<UIcontrols>(level)](float impact) {
        if (UIcontrols* l = level.get()) l->SetHealthBar(impact);
      };
    }
  } else {
    if (level) showCanvas(level->BikercontrolCanvas);
    // The bridge needs the current bike before on-screen input can reach it.
    if (Bikecontrolinputcontrol* bridge = Bikecontrolinputcontrol::Obj.get())
      bridge->bikeScript = record->_Bikecontrolref;
  }
  LevelCamera::followVehicle(*record);
}

void PlayercontrolUI::Showcontrols() {
  CheckVehilcestatusnow* record = _CheckVehilceref.get();
  if (!record) return;
  UIcontrols* level = UIcontrols::Obj.get();
  if (carphysics::CarController* car = record->_MotrController) {
    backToSavePoint(*car);
    if (level) showCanvas(level->MotrCanvas);
    LevelCamera::moveToVehicle(car->object());
  }
  // A separate test, not an else: a record with both controllers has both handled, unlike in
  // StartGame.
  if (BikeControl* bike = record->_Bikecontrolref) {
    backToSavePoint(*bike);
    if (level) showCanvas(level->BikercontrolCanvas);
    LevelCamera::moveToVehicle(bike->object());
  }
}

void PlayercontrolUI::Hidecontrols() {
  if (engine::SceneObject* joystick = Joystickcontrol.get()) joystick->hide();
}

void PlayercontrolUI::GetInButtonfun() {
  if (OnFootRider* rider = _currentplayercontroller.get()) rider->GetInVehiclenow();
}

void PlayercontrolUI::GetVehilcebuttonfunc() {
  if (OnFootRider* rider = _currentplayercontroller.get()) rider->GetVehicleNow();
}

void PlayercontrolUI::Jumpfunc() {
  if (OnFootRider* rider = _currentplayercontroller.get()) rider->JumpNow();
}

void PlayercontrolUI::GetOutButtonfun() {
  OnFootRider* rider = _currentplayercontroller.get();
  UIcontrols* level = UIcontrols::Obj.get();
  engine::SceneObject* button = level ? level->Getoutofcar.get() : nullptr;
  // The button's own visibility marks whether there is a vehicle to release, so physics is
  // restored before the button is hidden and before the rider gets out.
  if (button && button->shownSelf()) {
    if (CheckVehilcestatusnow* vehicle = rider ? rider->currentVehicle() : nullptr) {
      setKinematic(vehicle->_MotrController, false);
      setKinematic(vehicle->_Bikecontrolref, false);
    }
    button->hide();
  }
  // Reached even when the button was already hidden or there is no level; only the rider is
  // needed.
  if (rider) rider->GetOutFromVehilcenow();
}

}  // namespace game
