#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

// The course triggers of a vehicle: on its root, it reads the tag (or name) of every
// trigger volume the vehicle enters and does what the course asks -- camera views and slow
// motion, stars, save points, the props it starts, a crash, the finish -- and counts the
// targets the vehicle hits. It also keeps the vehicle's save point, where a continued run
// starts (the spawn pose until a save point is passed).
//
// The rules, in the order they are tested; every rule that matches runs, except the chain
// (views and platforms), of which only the first match runs:
//   "Camerachange"  the camera's fly-by
//   "Finishcam"     the finish: the finish shot, the controls off, the level check 3 s later
//   "Rampstart"     camera height <- Camheightbeforeramp
//   chain:  "Longview2" long view, time at 0.3 for 3 s | "Longview", "TopView" top view |
//           "NormalView" normal view, time at 1 | "MovingObj" onto the platform (the
//           trigger's parent), which moves (move1) | "MoveExit" off the platform
//   "MovingSphere"  the volume's ball rolls       "Ring"      the parent ring swings
//   "Rampend"       camera height <- OnGround
//   name, then tag, containing "Walltrigger": the volume's brick wall is released
//   "Crash"         the vehicle stops and the continue offer opens (or the level fails)
//   "Star"          a star is collected           "Savepoint" a save point is stored
//   "woodenbox"     the box breaks
// While the rider is on foot, driving nothing, the vehicle reacts to no volume at all.
class CheckTrigger : public engine::Component {
 public:
  float Camheightbeforeramp = 2.f;  // m: the camera's height from a ramp's start
  float OnGround = 4.f;             // m: the camera's height again at the ramp's end
  glm::vec3 Savepos{0.f};           // the save point: world position
  glm::vec3 Saverot{0.f};           // and world Euler angles (degrees)

  static constexpr float kLongViewTimeScale = 0.3f;
  static constexpr float kLongViewSeconds = 3.f;    // of game time
  static constexpr float kLevelCheckSeconds = 3.f;  // from the finish to the level check

  void SaveVehicleposition(engine::Transform& obj);
  // Time scale back to 1.
  void setMaxTimeScale();
  // The level check after the finish: a negative target count fails the level.
  void CheckLevelstatus();

  void onFirstRun() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& collision) override;

 private:
  // The chain of views and platforms: the first rule that matches.
  void viewOrPlatform(engine::SceneObject& volume);
  void finish(engine::SceneObject& volume);
  void crash();
  void star(engine::SceneObject& volume);
  void savePoint(engine::SceneObject& volume);
};

}  // namespace game
