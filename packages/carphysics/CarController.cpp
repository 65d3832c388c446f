/*
 * Turns held inputs into wheel torques, brakes and steering angles once per physics step. A step
 * measures the speed, sorts the pedals into throttle and brake by the current gear, runs the
 * gearbox, works out a drive torque, shares it over the wheels, then steers and adds the air
 * forces. The order matters because later parts read the speeds, gear, shift timer and engine rpm
 * that earlier ones stored. Frames only copy wheel poses to the visible meshes, while collisions
 * dent the body and lower the speed cap that the drive torque is checked against.
 */
#include "packages/carphysics/CarController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneObject.h"
#include "packages/carphysics/Impact.h"

namespace carphysics {

namespace {

constexpr float kKmh = 3.6f;            // km/h per m/s
constexpr float kStandstillKmh = 3.f;   // below this a held pedal changes direction
constexpr float kLaunchRPM = 3000.f;    // the clutch lets the engine pull from here off the line
constexpr float kAntiLockRelease = 0.4f;  // share of the brake kept while a wheel locks
constexpr float kResetLift = 1.f;       // m
constexpr float kUprightLimit = 0.3f;   // car's up · world up below this: on its side or roof

float clamp01(float x) { return std::clamp(x, 0.f, 1.f); }

}  // namespace

bool CarController::isDriven(int i) const {
  switch (setting.engine.drive) {
    case DriveWheels::Front: return isFront(i);
    case DriveWheels::Rear: return !isFront(i);
    case DriveWheels::All: return true;
  }
  return false;
}

bool CarController::grounded() const {
  return std::any_of(wheels.begin(), wheels.end(), [](const CarWheel& w) { return w.collider && w.collider->isGrounded(); });
}

// The wheels, the body and the setting have to be filled in before this runs: a collider assigned
// later would miss the radius, mass, suspension and forward grip written here.
void CarController::onCreated() {
  rigidBody_ = object().get<engine::RigidBody>();
  if (rigidBody_) rigidBody_->setCenterOfMass(setting.centerOfMass);
  maxspeed = setting.speed.maxspeed;
  maxSpeedTemp = maxspeed;
  const CarWheelSetting& ws = setting.wheels;
  for (int i = 0; i < 4; ++i) {
    engine::WheelCollider* c = wheels[std::size_t(i)].collider;
    if (!c) continue;
    c->radius = ws.radius;
    c->mass = ws.mass;
    c->suspensionDistance = ws.suspensionDistance;
    c->suspensionSpring = {ws.spring, ws.damper, ws.targetPosition};
    const float grip = isFront(i) ? 1.f : ws.rearGrip;
    c->forwardFriction.stiffness = ws.forwardGrip * grip;
    c->sidewaysFriction.stiffness = ws.sidewaysGrip * grip;
  }
  if (body) damage_.attach(transform(), *body);
}

// ---- the physics step ---------------------------------------------------------------

void CarController::onPhysicsStep() {
  if (!rigidBody_) return;
  const float dt = engine::time().deltaTime();
  readMotion();
  float throttle = 0.f, brake = 0.f;
  pedals(throttle, brake);
  gearbox(throttle, dt);
  const float drive = driveTorque(throttle, dt);
  applyWheels(drive, brake);
  steerWheels(dt);
  air();
}

void CarController::readMotion() {
  const glm::vec3 v = rigidBody_->velocity();
  speedKmh_ = glm::length(v) * kKmh;
  forwardKmh_ = glm::dot(v, transform().forward()) * kKmh;
}

void CarController::pedals(float& throttle, float& brake) {
  const float gas = clamp01(gasInput), pedal = clamp01(brakeInput);
  // At a standstill the brake pedal selects reverse and the accelerator selects first.
  if (gear_ > 0 && pedal > 0.f && gas == 0.f && forwardKmh_ < kStandstillKmh) {
    // At 3 km/h forward or more the pedal still brakes; below that the same pedal becomes the
    // reverse throttle. Clearing the shift timer lets the new gear pull at once.
    gear_ = -1;
    shiftTimer_ = 0.f;
  } else if (gear_ < 0 && gas > 0.f && forwardKmh_ > -kStandstillKmh) {
    gear_ = 1;
    shiftTimer_ = 0.f;
  }
  // In reverse the pedals swap roles: the accelerator pressed while rolling back at 20 km/h brakes
  // until the car is slower than 3 km/h, where first gear takes over.
  throttle = gear_ < 0 ? pedal : gas;
  brake = gear_ < 0 ? gas : pedal;
}

float CarController::wheelRpm() const {
  float sum = 0.f;
  int n = 0;
  for (int i = 0; i < 4; ++i)
    if (isDriven(i) && wheels[std::size_t(i)].collider) {
      sum += std::fabs(wheels[std::size_t(i)].collider->rpm());
      ++n;
    }
  return n ? sum / float(n) : 0.f;
}

void CarController::gearbox(float throttle, float dt) {
  const EngineSetting& e = setting.engine;
  const int top = int(e.gears.size());
  // gear_ is -1 or at least 1, never 0. With no forward gears the ratio is 0 and the rpm rests at
  // idle.
  const float ratio = gear_ < 0 ? e.reverseGear : top ? e.gears[std::size_t(std::clamp(gear_, 1, top) - 1)] : 0.f;
  engineRpm_ = std::max(e.idleRPM, wheelRpm() * ratio * e.finalDrive);
  // The rpm above keeps following the wheels during a change, but no further change can start
  // until the timer runs out.
  if (shiftTimer_ > 0.f) {
    shiftTimer_ = std::max(0.f, shiftTimer_ - dt);
    return;
  }
  if (gear_ < 1) return;
  // With the default gears, 500 wheel rpm in first means 500 * 3.4 * 3.9 = 6630 engine rpm, past
  // 6300, so it shifts up. Second then gives 4095, well above the 3000 down-shift point, so the
  // box does not hunt between the two.
  if (engineRpm_ >= e.shiftUpRPM && gear_ < top && throttle > 0.f) {
    ++gear_;
    shiftTimer_ = e.shiftTime;
  } else if (engineRpm_ < e.shiftDownRPM && gear_ > 1) {
    --gear_;
    shiftTimer_ = e.shiftTime;
  }
}

float CarController::driveTorque(float throttle, float dt) {
  const EngineSetting& e = setting.engine;
  const SpeedSetting& s = setting.speed;
  // The reserve is updated before the early returns below, so it also drains while a gear change
  // or the rev limiter holds the torque back.
  boosting_ = boostInput && boostReserve_ > 0.f && gear_ > 0 && throttle > 0.f;
  if (boosting_)
    boostReserve_ = std::max(0.f, boostReserve_ - dt / std::max(s.boostSeconds, 1e-3f));
  else
    boostReserve_ = std::min(1.f, boostReserve_ + s.boostRefill * dt);

  if (throttle <= 0.f || shiftTimer_ > 0.f || e.gears.empty()) return 0.f;
  // Only speed along the car's nose counts, so a sideways slide does not use up the cap. Undamaged
  // defaults allow 180 km/h, or 205 while boosting.
  if (gear_ > 0 && forwardKmh_ >= maxspeed + (boosting_ ? s.boostSpeed : 0.f)) return 0.f;
  if (gear_ < 0 && -forwardKmh_ >= s.reverseSpeed) return 0.f;
  if (engineRpm_ >= e.maxRPM) return 0.f;
  // Off the line the clutch slips, so the engine pulls from its launch rpm.
  const float pulling = std::max(engineRpm_, std::min(kLaunchRPM, e.maxRPM));
  const float ratio = gear_ < 0 ? e.reverseGear : e.gears[std::size_t(std::min<int>(gear_, int(e.gears.size())) - 1)];
  // Off the line in first gear at full throttle, the default curve gives 208 N·m at 3000 rpm, and
  // 208 * 3.4 * 3.9 * 0.85 is about 2344 N·m for the driven wheels together.
  float torque = e.torqueCurve.at(pulling) * throttle * ratio * e.finalDrive * e.drivetrainEfficiency;
  if (boosting_) torque *= s.boostTorque;
  return gear_ < 0 ? -torque : torque;
}

void CarController::applyWheels(float drive, float brake) {
  const EngineSetting& e = setting.engine;
  const BrakeSetting& b = setting.brakes;
  int driven = 0;
  for (int i = 0; i < 4; ++i) driven += isDriven(i) && wheels[std::size_t(i)].collider;
  // Split over the driven wheels that have a collider, so the total stays the same when one is
  // absent.
  const float perWheel = driven ? drive / float(driven) : 0.f;
  const float handbrake = clamp01(handbrakeInput);
  const float direction = forwardKmh_ >= 0.f ? 1.f : -1.f;
  for (int i = 0; i < 4; ++i) {
    engine::WheelCollider* c = wheels[std::size_t(i)].collider;
    if (!c) continue;
    engine::WheelHit hit;
    const bool onGround = c->groundHit(hit);

    float motor = isDriven(i) ? perWheel : 0.f;
    // Traction control: a wheel spinning over the ground loses its drive.
    if (motor != 0.f && e.tractionSlip > 0.f && onGround) {
      // The sign flip makes slip in the drive direction positive in reverse too. Drive fades from
      // full at the limit to none at twice the limit: with 0.25, a slip of 0.375 leaves half.
      const float spin = (motor > 0.f ? hit.forwardSlip : -hit.forwardSlip) - e.tractionSlip;
      if (spin > 0.f) motor *= clamp01(1.f - spin / e.tractionSlip);
    }

    const float share = isFront(i) ? b.frontShare : 1.f - b.frontShare;
    // The factor 2 makes brakeTorque the average per wheel: 2600 with a front share of 0.6 gives
    // 3120 N·m on each front wheel and 2080 on each rear one.
    float braking = brake * b.brakeTorque * 2.f * share;
    // Anti-lock: a wheel sliding against the way the car moves keeps only part of its brake.
    if (braking > 0.f && b.antiLockSlip > 0.f && onGround && -direction * hit.forwardSlip > b.antiLockSlip)
      braking *= kAntiLockRelease;
    if (brake == 0.f && motor == 0.f) braking = b.rollingBrake;
    float sideways = setting.wheels.sidewaysGrip * (isFront(i) ? 1.f : setting.wheels.rearGrip);
    if (!isFront(i) && handbrake > 0.f) {
      braking += handbrake * b.handbrakeTorque;
      motor = 0.f;
      // Blends from full grip to handbrakeGrip with the input: at 0.45, a half-pulled handbrake
      // leaves 0.725 of the sideways grip.
      sideways *= 1.f + (b.handbrakeGrip - 1.f) * handbrake;
    }
    c->motorTorque = motor;
    c->brakeTorque = braking;
    // Written every step, so the rear grip comes back as soon as the handbrake is let go.
    c->sidewaysFriction.stiffness = sideways;
  }
}

void CarController::steerWheels(float dt) {
  const SteeringSetting& s = setting.steering;
  const float t = s.highSpeed > 0.f ? clamp01(speedKmh_ / s.highSpeed) : 1.f;
  // The range narrows in a straight line with speed: by default 32 degrees at rest, 20.5 at 70
  // km/h and 9 from 140 km/h on.
  const float range = s.maxSteerAngle + (s.highSpeedSteerAngle - s.maxSteerAngle) * t;
  const float target = std::clamp(steerInput, -1.f, 1.f) * range;
  const float step = s.steerSpeed * dt;
  // Moves by at most one step towards the target and lands on it exactly when it is nearer than
  // that, so the angle does not overshoot.
  steerAngle_ += std::clamp(target - steerAngle_, -step, step);
  for (int i = 0; i < 2; ++i)
    if (engine::WheelCollider* c = wheels[std::size_t(i)].collider) c->steerAngle = steerAngle_;
}

void CarController::air() {
  const SpeedSetting& s = setting.speed;
  const glm::vec3 v = rigidBody_->velocity();
  const float speed = glm::length(v);
  // v times its own length has the size of the speed squared while keeping the direction: at 50
  // m/s the default drag is 0.4 * 2500 = 1000 N.
  if (speed > 0.1f) rigidBody_->addForce(-v * (speed * s.dragCoefficient));
  if (grounded()) rigidBody_->addForce(-transform().up() * (s.downforce * speed * speed));
}

// ---- frames, switching off, reset, repair --------------------------------------------

void CarController::onFrame() {
  for (const CarWheel& w : wheels) {
    if (!w.collider || !w.mesh) continue;
    glm::vec3 position;
    glm::quat rotation;
    w.collider->worldPose(position, rotation);
    w.mesh->setPosition(position);
    w.mesh->setRotation(rotation);
  }
}

void CarController::onHidden() {
  // Parked: no drive, the parking brake on every wheel.
  for (const CarWheel& w : wheels) {
    if (!w.collider) continue;
    w.collider->motorTorque = 0.f;
    w.collider->brakeTorque = setting.brakes.handbrakeTorque;
  }
  boosting_ = false;
}

void CarController::resetCar(bool externalReset) {
  // The y of the car's up axis is the cosine of its tilt, so 0.3 lets the car's own check act only
  // beyond about 72 degrees.
  if (!externalReset && transform().up().y >= kUprightLimit) return;
  glm::vec3 heading = transform().forward();
  heading.y = 0.f;
  if (glm::length(heading) < 1e-3f) heading = -transform().up() * glm::vec3(1.f, 0.f, 1.f);  // nose straight up or down
  if (glm::length(heading) < 1e-3f) heading = {0.f, 0.f, 1.f};
  heading = glm::normalize(heading);
  // Yaw is measured from +z towards +x, matching a rotation about the up axis: a heading of (1, 0,
  // 0) gives 90 degrees.
  const float yaw = std::atan2(heading.x, heading.z);
  transform().setPosition(transform().position() + glm::vec3(0.f, kResetLift, 0.f));
  transform().setRotation(glm::angleAxis(yaw, glm::vec3(0.f, 1.f, 0.f)));
  if (rigidBody_) {
    rigidBody_->setVelocity(glm::vec3(0.f));
    rigidBody_->setAngularVelocity(glm::vec3(0.f));
  }
  steerAngle_ = 0.f;
}

void CarController::repairCar() { damage_.repair(); }

// ---- hits ---------------------------------------------------------------------------

void CarController::onCollisionEnter(const engine::Collision& collision) {
  // Collisions reach disabled components too; a parked car takes no damage.
  if (!enabled()) return;
  const Impact impact = Impact::of(collision);
  const DamageSetting& d = setting.damage;
  if (impact.speed < d.minImpactSpeed) return;
  // By default a 10 m/s hit asks for a dent of 0.25 m, and from 14 m/s on the 0.35 m cap applies.
  damage_.dent(impact.point, impact.normal, d.dentRadius, std::min(impact.speed * d.dentPerSpeed, d.maxDent), d.maxDent);
  // The loss is a share of the undamaged speed, so equal hits cost the same: 7.2 km/h for a
  // head-on one at 180, down to a floor of 90.
  maxspeed = std::max(maxSpeedTemp * d.minTopSpeedShare, maxspeed - maxSpeedTemp * d.topSpeedLoss * impact.value);
  if (damageReport) damageReport(impact.value);
}

}  // namespace carphysics
