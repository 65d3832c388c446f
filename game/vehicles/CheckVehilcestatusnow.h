#pragma once

#include "engine/scene/Component.h"
#include "game/vehicles/Vehicletype.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace carphysics {
class CarController;
}
namespace racingbike {
class MotorbikeController;
}

namespace game {

class BikeControl;

// The vehicle record on the root of every vehicle template: which controller drives the
// vehicle (a car controller of the car package, the motorbike controller BikeControl, or
// the racing bike package's controller), and the points the camera rig and the rider on
// foot need. The template fills it; the level reads it right after the vehicle is made.
class CheckVehilcestatusnow : public engine::Component {
 public:
  carphysics::CarController* _MotrController = nullptr;           // set on cars
  BikeControl* _Bikecontrolref = nullptr;                          // set on BikeControl bikes
  racingbike::MotorbikeController* _MotorbikeController = nullptr;  // set on racing-package bikes
  engine::SceneObject* Playerpos = nullptr;     // where the rider is placed when getting on
  engine::SceneObject* Dropposition = nullptr;  // where the rider is put when getting off
  engine::SceneObject* Followobj = nullptr;     // the point the camera follows (detached when ridden)
  engine::SceneObject* Campos = nullptr;        // the normal camera position
  engine::SceneObject* CamposLong = nullptr;    // long-view camera position; optional
  engine::SceneObject* CamposTop = nullptr;     // top-view camera position; optional
  Vehicletype _Currentvehicle = Vehicletype::Car;
  engine::SceneObject* Colliderobj = nullptr;   // the get-on trigger, hidden when the rider gets on
  engine::SceneObject* Lookobject = nullptr;    // the point the camera looks at
  engine::Transform* Lefthandlepos = nullptr;   // handlebar or wheel grips; not read by the game
  engine::Transform* Righthandlepos = nullptr;
  // The door animation (`Dooranim`) is not read by the game; the record leaves it out.
  float CameraHeightvalue = 2.f;    // m: camera height for this vehicle
  float CameraDistancevalue = 3.f;  // m: camera distance for this vehicle
  engine::SceneObject* Dummyplayerobj = nullptr;  // rider figure shown on a bike while it is ridden

  // Switches the vehicle's controller on: a car's car controller; a bike's BikeControl
  // and racing controller, each when set, with their rigid bodies made dynamic.
  void EnableVehilcenow();
  // Makes a BikeControl bike's rigid body kinematic.
  void Makeiskinematic();
};

}  // namespace game
