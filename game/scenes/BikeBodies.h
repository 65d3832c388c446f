#pragma once

#include <glm/vec3.hpp>

#include "game/vehicles/VehicleLook.h"

namespace engine {
class SceneObject;
}

namespace game {

// The parts that give a motorbike style its outline, in the bike's colours: frame, tank,
// seat, engine, swingarm and the style's own (fenders, fairing and screen, number plates,
// saddlebags, a top box, a step-through floor, a sissy bar, ...) on the visible body, and
// its forks and handlebar on the steering node. Places are given in the bike root's axes
// at rest and turned into the body's by `toBody`; the wheels sit `wheelBase` ahead of and
// behind the root, their middles at the root's height.
struct BikeBodies {
  struct Frame {
    engine::SceneObject& body;   // takes the lean and the wheelie
    engine::SceneObject& steer;  // the handlebar node over the front axle
    glm::vec3 bodyOrigin;        // where the body's origin is in the root's axes
    float wheelBase;
    float radius;
  };
  // m from the root to each axle, and how much higher (or lower) than on the street bike
  // the rider sits.
  static float wheelBase(BikeStyle style);
  static float riderLift(BikeStyle style);
  // Returns the grips, for the record's hand points.
  static void build(const Frame& frame, BikeStyle style, const VehicleColours& colours, engine::SceneObject*& leftGrip,
                    engine::SceneObject*& rightGrip);
};

}  // namespace game
