#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Collider;
class Transform;
class WheelCollider;
}  // namespace engine

namespace game {

// One wheel of a motorbike as its controller keeps it, built when the bike is set up.
struct WheelComponent {
  engine::Transform* wheel = nullptr;          // the visible wheel, spun by the controller
  engine::Transform* axle = nullptr;           // moved up and down with the suspension
  engine::WheelCollider* collider = nullptr;   // the wheel collider made at set-up
  glm::vec3 startPos{0.f};  // the axle's local position at set-up: its rest position
  float rotation = 0.f;     // degrees: current spin angle of the wheel mesh
  float maxSteer = 0.f;     // degrees: largest steering angle (0 for the rear wheel)
  bool drive = false;       // driven by the engine (the rear wheel)
  float pos_y = 0.f;        // local height of the wheel-collider object at set-up; not read afterwards
  // The wheel mesh's own collider, which stands in for the wheel collider after a crash
  // (looked up once at set-up; none when the mesh has no collider).
  engine::Collider* meshCollider = nullptr;
};

}  // namespace game
