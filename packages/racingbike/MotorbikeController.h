#pragma once

#include "engine/scene/Component.h"
#include "packages/racingbike/MotorbikeSetting.h"

namespace engine {
class RigidBody;
class Transform;
class WheelCollider;
}  // namespace engine

namespace racingbike {

// A simple arcade motorbike on two wheel colliders (the front steers, the rear drives). It
// reads its rider's input itself, from the keyboard and gamepad axes: "Vertical" opens
// the throttle (pushed back it brakes), "Horizontal" steers, "Jump" brakes. It never
// reverses. The body is held upright (its roll is frozen) while the visible body leans
// into the turns. Disabled, it lets go of the throttle and holds the bike on its brakes.
class MotorbikeController : public engine::Component {
 public:
  MotorbikeSetting setting;
  engine::WheelCollider* frontWheel = nullptr;
  engine::WheelCollider* rearWheel = nullptr;
  // Optional: the visible wheels (placed on their colliders each frame) and the body
  // that leans.
  engine::Transform* frontMesh = nullptr;
  engine::Transform* rearMesh = nullptr;
  engine::Transform* leanBody = nullptr;

  float speedKmh() const { return speedKmh_; }
  float throttle() const { return throttle_; }  // -1..1 this step
  float steer() const { return steer_; }        // -1..1, smoothed
  float lean() const { return lean_; }          // degrees of the visible body

  void onCreated() override;
  void onPhysicsStep() override;
  void onFrame() override;
  void onHidden() override;

 private:
  void holdUpright();

  engine::RigidBody* rigidBody_ = nullptr;
  float speedKmh_ = 0.f;
  float throttle_ = 0.f;
  float steer_ = 0.f;
  float lean_ = 0.f;
};

}  // namespace racingbike
