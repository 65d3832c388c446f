#pragma once

namespace engine {
class SceneObject;
}

namespace game {

// The level's two on-screen control canvases, one for motorbikes and one for cars, each
// on its own object with its bridge (Bikecontrolinputcontrol, Motrvehilceinputcontrol with
// CarControlsInput), its Canvashandler and ControlKeys for the keyboard and gamepad. Laid
// out at 1280 x 720: steering bottom left, the pedals bottom right (accelerate large,
// brake smaller), handbrake and boost above them; every control 96 units or more and 60 %
// opaque. Holding a control passes its value (the back pedal -1, steering -1 or 1,
// handbrake and boost true); letting go passes 0 or false.
struct VehicleControls {
  struct Canvases {
    engine::SceneObject* bike;
    engine::SceneObject* car;
  };
  static Canvases build(engine::SceneObject* parent = nullptr);
};

}  // namespace game
