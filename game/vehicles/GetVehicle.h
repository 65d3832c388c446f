#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

// A vehicle pick-up point for the rider on foot. When shown it moves itself by a random
// whole number of metres from -10 to 9 along the world x and z axes; 11 s later it makes
// a copy of the chosen vehicle at `Vehiclepos`, which it hides 2 s after that. The rider
// shows the copy (and hides the pick-up point) on walking into it.
class GetVehicle : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Vehilceobj;  // the copy it made
  std::string Vehiclename = "Bike1";            // not read: the chosen vehicle is made
  engine::SceneObject* Vehiclepos = nullptr;    // where the copy is made (this object when unset)

  void Createvehiclenow();
  void Makeitfalse();

  void onShown() override;

 private:
  float Instantiatedelay = 11.f;  // s from being shown to making the copy
  glm::vec3 pos{0.f};
};

}  // namespace game
