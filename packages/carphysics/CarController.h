#pragma once

#include <array>
#include <functional>

#include "engine/scene/Component.h"
#include "packages/carphysics/BodyDamage.h"
#include "packages/carphysics/CarSetting.h"
#include "packages/carphysics/CarWheel.h"

namespace engine {
class RigidBody;
}

namespace carphysics {

// What makes a car drive: it sits on the car's scene object, beside its rigid body, and
// turns the pedals, the steering, the handbrake and the boost into the torques and
// steering angles of four wheel colliders. It runs an engine with a torque curve, an
// automatic gearbox with reverse, a top speed, brakes with anti-lock, traction control,
// air drag and downforce, and a boost reserve. Hits strong enough to dent the body push
// its panels in, lower the top speed and are reported (damageReport). A disabled
// controller ignores its inputs and hears of no hits: the wheels get no drive and hold
// the car on its parking brake.
class CarController : public engine::Component {
 public:
  // Hears of every hit that dents the body, with its impact value (Impact.h).
  using DamageReport = std::function<void(float impact)>;

  CarSetting setting;
  // Front left, front right, rear left, rear right (CarWheel.h).
  std::array<CarWheel, 4> wheels{};
  // The node whose meshes dent (the body panels, not the wheels); none: no dents.
  engine::Transform* body = nullptr;
  DamageReport damageReport;

  // Inputs, held until written again.
  float gasInput = 0.f;        // 0..1: the accelerator (the brake while reversing)
  float brakeInput = 0.f;      // 0..1: the brake; held at a standstill it reverses
  float steerInput = 0.f;      // -1..1, positive to the right
  float handbrakeInput = 0.f;  // 0..1: locks the rear wheels and loosens their grip
  bool boostInput = false;     // spends the boost reserve while accelerating forward

  // km/h: the top speed now, which damage lowers, and the undamaged one (set when created
  // from the setting); copying maxSpeedTemp into maxspeed restores the top speed.
  float maxspeed = 0.f;
  float maxSpeedTemp = 0.f;

  // Puts the car back on its wheels: lifted 1 m, turned upright with its heading kept,
  // stopped. With `externalReset` clear it does so only when the car lies on its side
  // or roof (its own check); asked from outside it always does.
  void resetCar(bool externalReset);
  // Undoes every dent of the body (the top speed is restored apart, see maxspeed).
  void repairCar();

  // What the car is doing, for the HUD, the camera and checks.
  float speedKmh() const { return speedKmh_; }
  float forwardSpeedKmh() const { return forwardKmh_; }
  int currentGear() const { return gear_; }  // -1 reverse, 1.. forward
  float engineRPM() const { return engineRpm_; }
  float boostReserve() const { return boostReserve_; }  // 0..1
  bool boosting() const { return boosting_; }
  float steerAngle() const { return steerAngle_; }  // degrees of the front wheels
  bool grounded() const;  // any wheel on the ground
  const BodyDamage& damage() const { return damage_; }

  void onCreated() override;
  void onPhysicsStep() override;
  void onFrame() override;
  void onHidden() override;
  void onCollisionEnter(const engine::Collision& collision) override;

 private:
  // Physics-step parts, in the order they run.
  void readMotion();
  void pedals(float& throttle, float& brake);
  void gearbox(float throttle, float dt);
  float driveTorque(float throttle, float dt);
  void applyWheels(float drive, float brake);
  void steerWheels(float dt);
  void air();

  bool isFront(int i) const { return i < 2; }
  bool isDriven(int i) const;
  float wheelRpm() const;  // mean |rpm| of the driven wheels

  engine::RigidBody* rigidBody_ = nullptr;
  BodyDamage damage_;
  float speedKmh_ = 0.f, forwardKmh_ = 0.f;
  int gear_ = 1;
  float shiftTimer_ = 0.f;  // s left of a gear change
  float engineRpm_ = 0.f;
  float boostReserve_ = 1.f;
  bool boosting_ = false;
  float steerAngle_ = 0.f;
};

}  // namespace carphysics
