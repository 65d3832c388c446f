#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/physics/SuspensionSpring.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class RigidBody;
namespace physics_detail {
class WorldImpl;
struct BodyEntry;
}  // namespace physics_detail

// A wheel on a rigid body, our own model over a ray cast: it sits on an object below the
// body, whose position (plus `center`) is the top of the suspension and whose axes give
// the wheel's up and forward. Each physics step, after the components' steps, it casts
// down along its up axis over the suspension travel plus the wheel, pushes the body up
// with its spring and damper, spins itself with the motor torque, stops with the brake
// torque, and grips the ground along its friction curves (WheelFrictionCurve.h).
//
// The spring, the damper and the tyre forces are solved implicitly against the body's
// effective mass at the contact, so heavy wheels and stiff springs stay stable at the
// 50 Hz step. The wheel's spin inertia is ½ × mass × radius². The settings are plain
// fields: the wheel reads them every step.
class WheelCollider : public Component {
 public:
  glm::vec3 center{0.f};          // local offset of the suspension top
  float radius = 0.5f;            // m
  float mass = 20.f;              // kg
  float suspensionDistance = 0.3f;  // travel, m
  SuspensionSpring suspensionSpring;
  WheelFrictionCurve forwardFriction{0.4f, 1.f, 0.8f, 0.5f, 1.f};
  WheelFrictionCurve sidewaysFriction{0.2f, 1.f, 0.5f, 0.75f, 1.f};
  float motorTorque = 0.f;  // N·m; positive drives forward
  float brakeTorque = 0.f;  // N·m; never below 0
  float steerAngle = 0.f;   // degrees about the wheel's up axis; positive steers right

  // Outputs of the last step.
  float rpm() const;
  bool isGrounded() const { return grounded_; }
  bool groundHit(WheelHit& hit) const;
  // Where the wheel is, and how it is turned, for its visible mesh.
  void worldPose(glm::vec3& position, glm::quat& rotation) const;
  // The part of the body's weight this wheel carries (kg).
  float sprungMass() const { return sprungMass_; }
  RigidBody* attachedRigidBody() const;

  WheelCollider();
  ~WheelCollider() override;

  void onShown() override;
  void onHidden() override;

 private:
  friend class physics_detail::WorldImpl;
  struct Contact;
  // One physics step against the ground. The world runs each stage for every wheel of a
  // body before the next, and the two solving stages a few times over, so the wheels
  // share the body between them (sequential impulses) instead of each pushing alone.
  void beginStep(const PhysicsWorld& world, RigidBody& body, float sprungMass, float dt);
  void solveSuspension(RigidBody& body);
  void beginGrip(RigidBody& body, float dt);
  void solveGrip(RigidBody& body);
  void finishStep(float dt);
  void pushBody(RigidBody& body, const glm::vec3& impulse) const;

  physics_detail::BodyEntry* body_ = nullptr;
  bool registered_ = false;
  bool grounded_ = false;
  float omega_ = 0.f;          // spin, radians/s
  float spinAngle_ = 0.f;      // radians, for the visible wheel
  float hangDistance_ = 0.f;   // from the suspension top to the wheel's centre
  float sprungMass_ = 0.f;
  float rimBefore_ = 0.f;      // rim speed the step began with
  float inertia_ = 0.f;
  WheelHit hit_;
  std::unique_ptr<Contact> contact_;  // this step's ground contact
};

}  // namespace engine
