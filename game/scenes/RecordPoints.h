#pragma once

namespace engine {
class SceneObject;
}

namespace game {

class CheckVehilcestatusnow;

// The points every vehicle template gives its record, for the camera rig and the rider on
// foot, from the vehicle's size (m) and where the ground is in its frame: the follow point
// in its middle, the camera positions behind, far behind and above it, the look point over
// its nose, the seat, the drop point beside it, and the get-on trigger ("CheckVehicle")
// around it, 1.5 m wider on every side.
struct RecordPoints {
  static void add(engine::SceneObject& root, CheckVehilcestatusnow& record, float length, float width, float height,
                  float groundY);
  static constexpr const char* kGetOnTag = "CheckVehicle";
};

}  // namespace game
