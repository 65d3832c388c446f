#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Collider;

// Where a grounded wheel touches the ground, and how its tyre is doing there.
struct WheelHit {
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f};
  glm::vec3 forwardDir{0.f};   // the tyre's rolling direction along the ground
  glm::vec3 sidewaysDir{0.f};  // to the tyre's right along the ground
  float force = 0.f;           // suspension force this step (N): the tyre's load
  // Slips as the friction curves read them: forward is (rim speed - ground speed) and
  // sideways the ground's sideways speed, both over the wheel's speed along the ground
  // (at least 1 m/s). Positive forward slip spins the wheel, positive sideways slip
  // slides it to the right.
  float forwardSlip = 0.f;
  float sidewaysSlip = 0.f;
  Collider* collider = nullptr;
};

}  // namespace engine
