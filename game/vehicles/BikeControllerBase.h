#pragma once

#include <array>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"
#include "game/vehicles/BikeEffects.h"
#include "game/vehicles/BikeSetting.h"
#include "game/vehicles/BikeWiring.h"
#include "game/vehicles/ControlMode.h"
#include "game/vehicles/WheelComponent.h"

namespace engine {
class RigidBody;
class SceneObject;
struct WheelHit;
}  // namespace engine

namespace game {

// What makes a motorbike drive: it sits on the bike's scene object, next to the rigid
// body, and turns the throttle or back pedal, the steering, the handbrake and the boost
// into wheel-collider torques, steering angles and tyre grip. It runs a gearbox and an
// engine model (ratios, rpm, an efficiency curve, speed limits, a boost reserve), keeps
// the bike upright, leans the visible body into turns, lifts it into wheelies while
// boosting, turns the handlebar, spins the wheels and moves the axles with the suspension;
// and it shows all that through the bike's lights, particles and sounds (BikeEffects).
//
// Wheel 0 is the front wheel (steers, not driven), wheel 1 the rear (driven, never steers).
// While the component is disabled it only sounds its crashes (collisions reach disabled
// components); the rigid body keeps what the last step left. BikeControl (the player's bike) and AIControl are the two kinds.
class BikeControllerBase : public engine::Component {
 public:
  static constexpr int kWheelColliderLayer = 11;
  static constexpr int kEfficiencyEntries = 22;
  static constexpr float kSpeedFactor = 2.7f;  // `speed` = metres per second × this

  // Inputs and flags.
  ControlMode controlMode = ControlMode::simple;
  bool activeControl = false;  // false forces every input to zero

  // Wiring and tuning.
  BikeWheels bikeWheels;
  BikeLights bikeLights;
  BikeSounds bikeSounds;
  BikeParticles bikeParticles;
  BikeSetting bikeSetting;

  bool grounded = true;    // after each step: whether the rear wheel touched the ground
  bool crash = false;      // set from outside: the bike is a free body with its wheel meshes as colliders
  float steer = 0.f;       // current steering input, -1..1
  bool brake = false;      // handbrake held
  bool Backward = false;   // stood still in gear 0, so the throttle direction is inverted
  float steer2 = 0.f;      // degrees: smoothed steering angle
  float curTorque = 100.f; // torque factor in use this step
  float powerShift = 100.f;  // boost reserve, 0..100
  bool shift = false;      // boost requested
  float speed = 0.f;       // rigid-body speed in m/s × 2.7
  int currentGear = 0;     // index into bikeSetting.gears
  bool NeutralGear = true; // neutral engaged (manual gearbox)
  float motorRPM = 0.f;    // engine rpm

  // The on-screen controls (touch mode), written by the control bridges.
  float accelFwd = 0.f;     // forward pedal
  float accelBack = 0.f;    // back pedal (negative when pressed)
  float steerAmount = 0.f;  // steering target, -1..1

  // One gear change each, refused while a change is still settling (1.0 s after an
  // up-shift, 0.1 s after a down-shift, on the level clock). Open to any caller.
  void ShiftUp();
  void ShiftDown();

  // Read-only views of the working state, for the camera, the HUD and checks.
  float throttle() const { return accel; }           // -1..1 this step; negative brakes
  float tyreSlip() const { return slip; }            // the rear grip is divided by it
  float wantedWheelRpm() const { return wantedRPM; }
  bool boostArmed() const { return shifmotor; }
  bool boosting() const { return shifting; }         // boost applied this step
  float wheelieAngle() const { return Wheelie; }
  float leanAngle() const { return MotorRotation; }
  float flipAngle() const { return flipRotate; }     // 0 upright, 180 upside down
  float gearChangeBlockedUntil() const { return shiftDelay; }
  float enginePitch() const { return Pitch; }
  const WheelComponent& wheel(int index) const { return wheels[std::size_t(index)]; }
  engine::SceneObject* wheelParticle(int index) const { return Particle[std::size_t(index)]; }
  // The torque efficiency at an engine rpm (the entry of the table the drive model reads).
  float efficiencyAt(float rpm) const;

  void onCreated() override;
  void onPhysicsStep() override;
  void onFrame() override;
  void onCollisionEnter(const engine::Collision& collision) override;

 protected:
  // The player's bike pins its speed and skips the inputs when something else drives it.
  virtual bool drivenByAi() const { return false; }
  // Layer of the wheel-collider objects made at set-up.
  virtual int wheelColliderLayer() const { return kWheelColliderLayer; }

 private:
  // Physics-step parts, in the order they run.
  void readSpeed();
  void holdBody();
  void readInputs();
  void automaticGearbox();
  void wheelPass(int index, float dt, float& rpmSum, int& drivenWheels);
  void brakesAndSlip(WheelComponent& w, bool rear);
  void boostPass(float dt);
  void groundContact(int index, WheelComponent& w);
  void surfaceEffects(int index, const WheelComponent& w, const engine::WheelHit& hit);
  void makeWheelParticle(int index, const WheelComponent& w);
  void updateEngineRpm(float rpmSum, int drivenWheels);
  void torqueAndSteering(float driveTorque);
  void buildWheel(int index, engine::Transform* mesh, engine::Transform* axle, bool drive, float maxSteer);
  void keepUpright(float dt);
  // The ratio of a gear, its index held inside the table.
  float ratio(int gear) const;

  std::array<engine::SceneObject*, 4> Particle{};  // wheel particle objects by wheel; slots 2, 3 unused
  glm::quat SteerRotation{1.f, 0.f, 0.f, 0.f};     // handlebar rest rotation
  float MotorRotation = 0.f;  // degrees: current lean of the visible body
  float slip = 0.f;           // tyre slip factor
  float accel = 0.f;          // current throttle, -1..1 (negative brakes)
  bool shifmotor = false;     // boost armed
  float flipRotate = 0.f;
  std::array<float, kEfficiencyEntries> efficiencyTable{0.6f,  0.65f, 0.7f, 0.75f, 0.8f,  0.85f, 0.9f, 1.0f,
                                                        1.0f,  0.95f, 0.8f, 0.7f,  0.6f,  0.5f,  0.45f, 0.4f,
                                                        0.36f, 0.33f, 0.3f, 0.2f,  0.1f,  0.05f};
  float efficiencyTableStep = 250.f;  // rpm per table entry
  float shiftDelay = 0.f;  // level clock time before which no gear change is accepted
  float Pitch = 0.f;       // engine-sound pitch
  float PitchDelay = 0.f;  // last step's pitch
  float shiftTime = 0.f;   // set by the gear changes, counted down by the engine sound
  float wantedRPM = 0.f;   // wheel rpm the motor drives toward
  float w_rotate = 0.f;    // wheel spin angle held while braking (shared by both wheels)
  engine::RigidBody* myRigidbody = nullptr;
  bool shifting = false;   // boost applied this step
  float Wheelie = 0.f;     // degrees
  glm::quat deltaRotation1{1.f, 0.f, 0.f, 0.f};  // last body correction
  glm::quat deltaRotation2{1.f, 0.f, 0.f, 0.f};  // last rigid-body correction
  std::array<WheelComponent, 2> wheels{};        // front, rear

  // The emitter and sound of each Particle slot, found once when the slot is filled.
  std::array<WheelParticle, 2> particleParts{};
  bool particlePrefabFailed = false;  // the particle template could not be made: not tried again
};

}  // namespace game
