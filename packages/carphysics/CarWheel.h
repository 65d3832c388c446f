#pragma once

namespace engine {
class Transform;
class WheelCollider;
}  // namespace engine

namespace carphysics {

// One of the car's four wheels: its wheel collider (on an object below the car's rigid
// body, at the top of the suspension, facing the car's way) and the visible wheel, which
// the controller puts where the collider's wheel is each frame.
struct CarWheel {
  engine::WheelCollider* collider = nullptr;
  engine::Transform* mesh = nullptr;  // optional
};

// The controller's wheel order.
enum WheelIndex { FrontLeft = 0, FrontRight = 1, RearLeft = 2, RearRight = 3 };

}  // namespace carphysics
