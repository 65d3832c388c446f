#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

class CheckVehilcestatusnow;
class OnFootRider;

// The level's on-screen control switcher: it hands the camera and the control canvas to
// the vehicle the start point made, puts the vehicle back on its save point, and passes
// the on-foot buttons to the rider.
class PlayercontrolUI : public engine::Component {
 public:
  static inline engine::Ref<PlayercontrolUI> Obj;
  // The record of the vehicle made at the start point shown last; empty once it is gone.
  static inline engine::Ref<CheckVehilcestatusnow> _CheckVehilceref;

  // The rider on foot, which registers itself here; none while the level has no rider.
  engine::Ref<OnFootRider> _currentplayercontroller;
  // The on-foot joystick.
  engine::Ref<engine::SceneObject> Joystickcontrol;

  // The camera and the car or bike controls go to the start point's vehicle.
  void StartGame();
  // The vehicle goes back to its save point, stopped, with physics on, its controls shown
  // and the camera beside it (each half, car and bike, when that controller exists).
  void Showcontrols();
  // Hides the on-foot joystick (the vehicle canvases stay as they are).
  void Hidecontrols();

  // The on-foot buttons, passed to the rider.
  void GetInButtonfun();
  void GetVehilcebuttonfunc();
  void Jumpfunc();
  // Gives the rider's vehicle its physics back and hides the get-out button (when it was
  // shown), then the rider gets out.
  void GetOutButtonfun();
};

}  // namespace game
