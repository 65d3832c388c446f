#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}
namespace carphysics {
class CarCamera;
}

namespace game {

// A level's start point: when it is shown it makes the player's vehicle there, from the
// template "Vehicles/" + the chosen name, and publishes the vehicle's record as the
// level's current one (PlayercontrolUI::_CheckVehilceref); half a second later it finds
// the car package's camera. A refused or missing name makes "Car1" instead (reported),
// so a level never runs without a vehicle.
class Instantiateplayervehilce : public engine::Component {
 public:
  // The chosen vehicle's template name, set by the showroom before the level scene loads;
  // a name containing "Bike" is a motorbike. Lives for the whole run; not stored.
  static std::string Selectedvehiclename;
  // The start point that made the vehicle last (its transform is the pose).
  static inline engine::Ref<engine::SceneObject> myTrans;

  // The car package's camera, found 0.5 s after the start point was shown; or none.
  engine::Ref<carphysics::CarCamera> scr_Cam;

  void createMyNormalCar();
  void Dealy();
  // Hands the last car made here to the package camera as its player car.
  void SetCar();

  // The last car made here (none for a bike).
  engine::SceneObject* madeCar() const { return vehicle.get(); }

  void onShown() override;

 private:
  engine::Ref<engine::SceneObject> vehicle;
};

}  // namespace game
