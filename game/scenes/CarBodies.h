#pragma once

#include "game/vehicles/VehicleLook.h"

namespace engine {
class SceneObject;
}

namespace game {

// The proportions of a car style, in metres. Heights are above the ground; z runs from
// the tail (-length / 2) to the nose (+length / 2).
struct CarPlan {
  float length, width;
  float wheelBase, track;  // between the axles; between the left and right wheels' middles
  float wheelWidth;
  float bottom, belt, roof;       // underside, top of the lower body, top of the roof
  float cabinFront, cabinBack;    // z where the cabin meets the lower body
  float screen, rearScreen;       // m of slope of the windscreen and the rear window

  static CarPlan of(CarStyle style);

 private:
  static CarPlan table(CarStyle style);  // as drawn up, before the tyres are set out
};

// Builds the body of a car of `style` under `body` (the node whose meshes dent), out of
// primitive shapes in the car's colours: its lower body, cabin and glass, lamps (white at
// the front, red at the back, both glowing), bumpers and the style's own parts (a wing, a
// scoop, a roll cage, a bed, a cargo box, ...). `groundY` is where the ground is in the
// car's frame; it returns the tail lamps, which glow brighter when braking.
struct CarBodies {
  static void build(engine::SceneObject& body, CarStyle style, const VehicleColours& colours, float groundY,
                    engine::SceneObject*& tailLamps);
};

}  // namespace game
