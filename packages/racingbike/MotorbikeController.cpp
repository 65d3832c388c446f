/*
 * Turns the rider's input into wheel torques and steering, and keeps the body level. Each physics
 * step reads the input, works out speed, drive, brakes and steering angle, then rights the body.
 * The frame step only handles looks: it reads the speed and steering the physics step left behind,
 * leans the visible body and moves the wheel meshes onto their colliders. Creation must come
 * first, as it finds the rigid body and hands the settings to the wheels.
 */
#include "packages/racingbike/MotorbikeController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneObject.h"

namespace racingbike {

namespace {
// Metres per second to km/h: 10 m/s reads as 36.
constexpr float kKmh = 3.6f;
constexpr float kIdleBrake = 30.f;  // N·m on each wheel with the throttle closed
constexpr glm::vec3 kCentreOfMass{0.f, -0.3f, 0.f};
constexpr float kFullLeanKmh = 50.f;  // the body leans fully from this speed on
}  // namespace

void MotorbikeController::onCreated() {
  rigidBody_ = object().get<engine::RigidBody>();
  if (rigidBody_) {
    rigidBody_->setCenterOfMass(kCentreOfMass);
    rigidBody_->setConstraints(engine::BodyConstraints::FreezeRotationZ);
  }
  // The settings are copied once here, so changing the suspension or grip in `setting` later does
  // not reach the colliders through this class.
  for (engine::WheelCollider* w : {frontWheel, rearWheel}) {
    if (!w) continue;
    w->radius = setting.wheelRadius;
    w->mass = setting.wheelMass;
    w->suspensionDistance = setting.suspensionDistance;
    w->suspensionSpring.spring = setting.spring;
    w->suspensionSpring.damper = setting.damper;
    w->forwardFriction.stiffness = setting.grip;
    w->sidewaysFriction.stiffness = setting.grip;
  }
}

void MotorbikeController::onPhysicsStep() {
  if (!rigidBody_ || !frontWheel || !rearWheel) return;
  const float dt = engine::time().deltaTime();
  const engine::Input& in = engine::input();
  // Signed speed along the bike's nose: sideways sliding does not count, and rolling backwards
  // gives a negative value.
  speedKmh_ = glm::dot(rigidBody_->velocity(), transform().forward()) * kKmh;
  throttle_ = std::clamp(in.axis("Vertical"), -1.f, 1.f);
  const float wanted = std::clamp(in.axis("Horizontal"), -1.f, 1.f);
  const float step = setting.steerSpeed * dt;
  // Moves by at most `step`, so it never overshoots. At 3 per second and a 0.02 s step that is
  // 0.06, about a third of a second from straight to full lock.
  steer_ += std::clamp(wanted - steer_, -step, step);

  const bool braking = throttle_ < 0.f || in.button("Jump");
  const float brake = in.button("Jump") ? 1.f : std::max(0.f, -throttle_);
  // Braking wins over an open throttle, so "Jump" held with full throttle gives no drive.
  rearWheel->motorTorque = !braking && throttle_ > 0.f && speedKmh_ < setting.maxSpeed ? setting.driveTorque * throttle_ : 0.f;
  const float idle = throttle_ == 0.f ? kIdleBrake : 0.f;
  // At 0.5 km/h or less, and when rolling backwards, the front wheel gets only the idle brake,
  // which is zero unless the throttle is at rest; the rear wheel then does the braking.
  frontWheel->brakeTorque = braking && speedKmh_ > 0.5f ? brake * setting.brakeTorque : idle;
  rearWheel->brakeTorque = braking ? brake * setting.brakeTorque : idle;

  // The lock narrows with speed: at 70 of 140 km/h t is 0.5, giving 28 + (5 - 28) * 0.5 = 16.5
  // degrees. A top speed of zero takes the narrow lock instead of dividing by zero.
  const float t = setting.maxSpeed > 0.f ? std::clamp(speedKmh_ / setting.maxSpeed, 0.f, 1.f) : 1.f;
  frontWheel->steerAngle = steer_ * (setting.maxSteerAngle + (setting.highSpeedSteerAngle - setting.maxSteerAngle) * t);
  holdUpright();
}

void MotorbikeController::holdUpright() {
  // Roll is frozen, so only a tumble can tip the bike: turn it back to its heading and pitch.
  const glm::vec3 forward = transform().forward();
  const glm::vec3 right = transform().right();
  // Already level: the rotation is left to the physics.
  if (std::fabs(right.y) < 1e-3f) return;
  const glm::vec3 level = glm::normalize(glm::cross(glm::vec3(0.f, 1.f, 0.f), forward));
  // With the nose straight up or down the cross product is zero and normalising it gives no finite
  // vector, so there is no level to turn to.
  if (!std::isfinite(level.x)) return;
  const glm::vec3 up = glm::cross(forward, level);
  rigidBody_->moveRotation(glm::quatLookAtLH(forward, up));
}

void MotorbikeController::onFrame() {
  const float dt = engine::time().deltaTime();
  const float speedShare = std::clamp(std::fabs(speedKmh_) / kFullLeanKmh, 0.f, 1.f);
  // Leans against the sign of the steering; at half steering and 25 km/h that is -0.5 * 35 * 0.5 =
  // -8.75 degrees.
  const float target = -steer_ * setting.maxLean * speedShare;
  // Closes a share of the gap each frame, a tenth at 60 frames a second. The cap at 1 stops a long
  // frame from swinging past the target.
  lean_ += (target - lean_) * std::min(1.f, dt * 6.f);
  if (leanBody) leanBody->setLocalRotation(glm::angleAxis(glm::radians(lean_), glm::vec3(0.f, 0.f, 1.f)));
  const std::pair<engine::WheelCollider*, engine::Transform*> pairs[] = {{frontWheel, frontMesh}, {rearWheel, rearMesh}};
  for (const auto& [collider, mesh] : pairs) {
    if (!collider || !mesh) continue;
    glm::vec3 p;
    glm::quat r;
    collider->worldPose(p, r);
    mesh->setPosition(p);
    mesh->setRotation(r);
  }
}

void MotorbikeController::onHidden() {
  for (engine::WheelCollider* w : {frontWheel, rearWheel}) {
    if (!w) continue;
    // The colliders keep the last torques written to them, so they are set here for the time no
    // physics step rewrites them.
    w->motorTorque = 0.f;
    w->brakeTorque = setting.brakeTorque;
  }
  throttle_ = 0.f;
}

}  // namespace racingbike
