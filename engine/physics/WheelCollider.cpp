#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/WorldImpl.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float kMinRadius = 0.01f;
constexpr float kMinInertia = 1e-4f;
// Slips are measured against the speed along the ground, but never against less than
// this, so a wheel at rest has finite slips.
constexpr float kSlipReferenceSpeed = 1.f;
// Ground that faces the wheel's up axis less than this is not stood on.
constexpr float kMinGroundCos = 0.05f;

float squared(float x) { return x * x; }

}  // namespace

struct WheelCollider::Contact {
  RaycastHit hit;
  glm::vec3 up{0.f};
  glm::vec3 forward{0.f};   // rolling direction along the ground
  glm::vec3 sideways{0.f};  // to the right along the ground
  RigidBody* ground = nullptr;  // a body under the wheel
  float compression = 0.f;      // travel used, from fully extended
  float travel = 0.f;
  float radius = 0.f;
  bool bottomedOut = false;
  // Suspension, as a soft constraint along the ground normal.
  float normalMass = 0.f;     // the body's effective mass there
  float springSpeed = 0.f;    // (sprung weight + spring × offset) / (spring × dt + damper)
  float softness = 0.f;       // 1 / ((spring × dt + damper) × dt)
  float fallSpeed = 0.f;      // what gravity adds along the normal this step
  float pushed = 0.f;         // impulse so far this step
  // Grip.
  float alongMass = 0.f, acrossMass = 0.f;
  float alongCap = 0.f, acrossCap = 0.f;  // most impulse the tyre can pass this step
  float alongImpulse = 0.f, acrossImpulse = 0.f;

  glm::vec3 groundVelocity() const { return ground ? ground->pointVelocity(hit.point) : glm::vec3(0.f); }
  float closingSpeed(const RigidBody& body) const {
    return -glm::dot(body.pointVelocity(hit.point) - groundVelocity(), hit.normal);
  }
};

float WheelCollider::rpm() const { return omega_ * 60.f / glm::two_pi<float>(); }

bool WheelCollider::groundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

void WheelCollider::worldPose(glm::vec3& position, glm::quat& rotation) const {
  const Transform& t = transform();
  const glm::quat r = t.rotation();
  position = t.transformPoint(center) - r * glm::vec3(0.f, hangDistance_, 0.f);
  rotation = r * glm::angleAxis(glm::radians(steerAngle), glm::vec3(0, 1, 0)) * glm::angleAxis(spinAngle_, glm::vec3(1, 0, 0));
}

RigidBody* WheelCollider::attachedRigidBody() const { return body_ ? body_->body : nullptr; }

void WheelCollider::onShown() {
  hangDistance_ = std::max(suspensionDistance, 0.f);
  if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().addWheel(*this);
}

void WheelCollider::onHidden() {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().removeWheel(*this);
  grounded_ = false;
}

WheelCollider::WheelCollider() : contact_(std::make_unique<Contact>()) {}
WheelCollider::~WheelCollider() = default;

void WheelCollider::beginStep(const PhysicsWorld& world, RigidBody& body, float sprungMass, float dt) {
  sprungMass_ = sprungMass;
  const Transform& t = transform();
  const glm::quat rot = t.rotation();
  Contact& c = *contact_;
  c = Contact{};
  c.radius = std::max(radius, kMinRadius);
  c.travel = std::max(suspensionDistance, 0.f);
  c.up = rot * glm::vec3(0, 1, 0);
  inertia_ = std::max(0.5f * mass * c.radius * c.radius, kMinInertia);

  // The tyre's slip is read from the spin the wheel came into this step with; then the
  // motor turns it and the brakes slow it (never backwards), and the ground takes what
  // the tyre can pass on. The wheel's own inertia soaks up part of either torque.
  rimBefore_ = omega_ * c.radius;
  omega_ += motorTorque / inertia_ * dt;
  const float braking = std::max(brakeTorque, 0.f) / inertia_ * dt;
  omega_ = omega_ > 0.f ? std::max(omega_ - braking, 0.f) : std::min(omega_ + braking, 0.f);

  // Cast from a radius above the suspension top, so ground the top has sunk to still counts.
  const glm::vec3 top = t.transformPoint(center);
  const QueryFilter filter{world.collisionMatrix().collidesWith(object().layer()), false, nullptr, &body};
  grounded_ = world.raycast(top + c.up * c.radius, -c.up, c.hit, c.travel + 2.f * c.radius, filter) &&
              glm::dot(c.hit.normal, c.up) > kMinGroundCos;
  hit_ = WheelHit{};
  if (!grounded_) {
    hangDistance_ = c.travel;
    return;
  }
  const float fromTop = c.hit.distance - 2.f * c.radius;
  c.bottomedOut = fromTop <= 0.f;
  hangDistance_ = std::clamp(fromTop, 0.f, c.travel);
  c.compression = c.travel - hangDistance_;
  c.ground = c.hit.rigidBody != &body ? c.hit.rigidBody : nullptr;

  const glm::vec3& n = c.hit.normal;
  const glm::vec3 heading = glm::angleAxis(glm::radians(steerAngle), c.up) * (rot * glm::vec3(0, 0, 1));
  const glm::vec3 along = heading - n * glm::dot(heading, n);
  c.forward = glm::dot(along, along) > 1e-8f ? glm::normalize(along) : glm::normalize(glm::cross(rot * glm::vec3(1, 0, 0), n));
  c.sideways = glm::cross(n, c.forward);
  hit_.point = c.hit.point;
  hit_.normal = n;
  hit_.forwardDir = c.forward;
  hit_.sidewaysDir = c.sideways;
  hit_.collider = c.hit.collider;

  // The spring pushes through the tyre, so the ground pushes back along its normal (a body
  // leaning on its springs is not driven along flat ground). Spring and damper are solved
  // implicitly, on the state the push itself leads to: that keeps stiff springs on light
  // bodies, and heavy wheels, stable at 50 Hz. Holding the sprung weight on top makes the
  // wheel rest at its target position.
  c.normalMass = body.isKinematic() ? 0.f : body.effectiveMass(c.hit.point, n);
  const float k = std::max(suspensionSpring.spring, 0.f);
  const float soft = std::max(k * dt + std::max(suspensionSpring.damper, 0.f), 1e-6f);
  const float fall = -glm::dot(world.gravity(), n);
  const float offset = c.compression - std::clamp(suspensionSpring.targetPosition, 0.f, 1.f) * c.travel;
  c.springSpeed = (sprungMass_ * std::max(fall, 0.f) + k * offset) / soft;
  c.softness = 1.f / (soft * dt);
  c.fallSpeed = fall * dt;
}

void WheelCollider::solveSuspension(RigidBody& body) {
  Contact& c = *contact_;
  if (!grounded_ || !(c.normalMass > 0.f)) return;
  // Soft constraint: pushed / (soft·dt) = springSpeed + closing speed after all pushes.
  const float closing = c.closingSpeed(body) + c.fallSpeed;
  const float delta = (c.springSpeed + closing - c.pushed * c.softness) / (1.f / c.normalMass + c.softness);
  const float total = std::max(c.pushed + delta, 0.f);  // a spring only pushes
  pushBody(body, c.hit.normal * (total - c.pushed));
  c.pushed = total;
}

void WheelCollider::beginGrip(RigidBody& body, float dt) {
  Contact& c = *contact_;
  if (!grounded_) return;
  if (c.bottomedOut && c.normalMass > 0.f) {
    // The wheel is as far up as it goes: the body stops sinking here.
    const float sinking = c.closingSpeed(body);
    if (sinking > 0.f) {
      pushBody(body, c.hit.normal * (sinking * c.normalMass));
      c.pushed += sinking * c.normalMass;
    }
  }
  const float load = c.pushed / dt;
  hit_.force = load;
  const glm::vec3 v = body.pointVelocity(c.hit.point) - c.groundVelocity();
  const float along = glm::dot(v, c.forward);
  const float reference = std::max(std::fabs(along), kSlipReferenceSpeed);
  hit_.forwardSlip = (rimBefore_ - along) / reference;
  hit_.sidewaysSlip = glm::dot(v, c.sideways) / reference;
  if (!(load > 0.f)) return;
  c.alongMass = body.effectiveMass(c.hit.point, c.forward);
  c.acrossMass = body.effectiveMass(c.hit.point, c.sideways);
  // What the tyre can pass to the ground at these slips (WheelFrictionCurve.h).
  c.alongCap = c.pushed * forwardFriction.limit(hit_.forwardSlip);
  c.acrossCap = c.pushed * sidewaysFriction.limit(hit_.sidewaysSlip);
}

void WheelCollider::solveGrip(RigidBody& body) {
  Contact& c = *contact_;
  if (!grounded_ || !(c.alongCap > 0.f || c.acrossCap > 0.f)) return;
  const glm::vec3 v = body.pointVelocity(c.hit.point) - c.groundVelocity();
  const float r2 = c.radius * c.radius;
  // The impulses that would end each slip now; the forward one is shared between the
  // body and the wheel's own spin.
  float along = c.alongImpulse;
  float across = c.acrossImpulse;
  if (c.alongMass > 0.f)
    along += (omega_ * c.radius - glm::dot(v, c.forward)) / (1.f / c.alongMass + r2 / inertia_);
  across -= glm::dot(v, c.sideways) * c.acrossMass;
  along = std::clamp(along, -c.alongCap, c.alongCap);
  across = std::clamp(across, -c.acrossCap, c.acrossCap);
  // Both directions draw on one grip: a tyre that spins or locks holds less sideways.
  const float use = (c.alongCap > 0.f ? squared(along / c.alongCap) : 0.f) +
                    (c.acrossCap > 0.f ? squared(across / c.acrossCap) : 0.f);
  if (use > 1.f) {
    const float scale = 1.f / std::sqrt(use);
    along *= scale;
    across *= scale;
  }
  pushBody(body, c.forward * (along - c.alongImpulse) + c.sideways * (across - c.acrossImpulse));
  omega_ -= (along - c.alongImpulse) * c.radius / inertia_;
  c.alongImpulse = along;
  c.acrossImpulse = across;
}


void WheelCollider::pushBody(RigidBody& body, const glm::vec3& impulse) const {
  const Contact& c = *contact_;
  body.addForceAtPosition(impulse, c.hit.point, ForceMode::Impulse);
  if (c.ground) c.ground->addForceAtPosition(-impulse, c.hit.point, ForceMode::Impulse);
}

void WheelCollider::finishStep(float dt) {
  spinAngle_ = std::fmod(spinAngle_ + omega_ * dt, glm::two_pi<float>());
}

}  // namespace engine
