/*
 * Lets a body be configured and read both in and out of a world, with entry_ as the switch. While
 * entry_ is null, setters only store members and getters answer from them; once it is set,
 * velocities and the centre of mass are read from the world's entry, and changes are passed on to
 * it. onShown and onHidden ask WorldImpl to add or remove the body. Forces and torques are not
 * stored: they act only on a dynamic body that is in a world.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/WorldImpl.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using physics_detail::toBt;
using physics_detail::toGlm;

RigidBody::~RigidBody() {
  // Removal goes through the entry's own world rather than current(), which may by now be another
  // world or null.
  if (entry_) entry_->world->removeBody(*this);
}

void RigidBody::onShown() {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().addBody(*this);
}

void RigidBody::onHidden() {
  if (entry_) entry_->world->removeBody(*this);
}

void RigidBody::massChanged() {
  if (entry_) entry_->world->updateBodyMass(*entry_);
}

void RigidBody::setMass(float kg) {
  // Written as a negation so that NaN, which fails every comparison, is refused along with zero
  // and negative masses.
  if (!(kg > 0.f) || !std::isfinite(kg)) {
    Log::report(LogLevel::Warning, "physics: the rigid body of '" + object().name() + "' cannot have mass " +
                                       std::to_string(kg) + "; it keeps " + std::to_string(mass_));
    return;
  }
  mass_ = kg;
  massChanged();
}

void RigidBody::setKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  // Either way the body starts from rest: a kinematic one stops dead, a released one falls.
  velocity_ = angularVelocity_ = glm::vec3(0.f);
  if (entry_) {
    entry_->rb->setLinearVelocity(btVector3(0, 0, 0));
    entry_->rb->setAngularVelocity(btVector3(0, 0, 0));
    entry_->world->updateBodyMode(*entry_);
  }
}

void RigidBody::setUseGravity(bool on) {
  if (useGravity_ == on) return;
  useGravity_ = on;
  if (entry_) entry_->world->updateBodyMode(*entry_);
}

// A negative drag would speed the body up: -10 at a step of 0.02 gives the factor 1 / 0.8 = 1.25.
void RigidBody::setDrag(float drag) { drag_ = std::max(drag, 0.f); }
void RigidBody::setAngularDrag(float drag) { angularDrag_ = std::max(drag, 0.f); }

void RigidBody::setConstraints(BodyConstraints constraints) {
  if (constraints_ == constraints) return;
  constraints_ = constraints;
  massChanged();
}

glm::vec3 RigidBody::centerOfMass() const { return entry_ ? entry_->com : centerOfMass_; }

void RigidBody::setCenterOfMass(const glm::vec3& local) {
  // The flag is tested too, because setting (0, 0, 0) on a new body equals the stored value yet
  // must still replace the automatic centre.
  if (customCenterOfMass_ && centerOfMass_ == local) return;
  customCenterOfMass_ = true;
  centerOfMass_ = local;
  massChanged();
}

void RigidBody::resetCenterOfMass() {
  if (!customCenterOfMass_) return;
  customCenterOfMass_ = false;
  massChanged();
}

glm::vec3 RigidBody::worldCenterOfMass() const {
  if (entry_) return toGlm(entry_->rb->getCenterOfMassPosition());
  // The local offset is rotated and then moved, but not scaled with the object.
  return transform().position() + transform().rotation() * centerOfMass_;
}

glm::vec3 RigidBody::velocity() const { return entry_ ? toGlm(entry_->rb->getLinearVelocity()) : velocity_; }

void RigidBody::setVelocity(const glm::vec3& v) {
  if (kinematic_) return;  // a kinematic body moves only with its transform
  velocity_ = v;
  if (!entry_) return;
  entry_->rb->setLinearVelocity(toBt(v));
  // Bullet does not move a sleeping body, so without this the new velocity would have no effect
  // until something else woke it.
  entry_->rb->activate(true);
}

glm::vec3 RigidBody::angularVelocity() const {
  return entry_ ? toGlm(entry_->rb->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::setAngularVelocity(const glm::vec3& w) {
  if (kinematic_) return;
  angularVelocity_ = w;
  if (!entry_) return;
  entry_->rb->setAngularVelocity(toBt(w));
  entry_->rb->activate(true);
}

float RigidBody::speed() const { return glm::length(velocity()); }

glm::vec3 RigidBody::pointVelocity(const glm::vec3& p) const {
  // Linear velocity plus spin × arm: turning at 2 rad/s about y, a point 1 m along z gains 2 m/s
  // along x.
  if (!entry_) return velocity_ + glm::cross(angularVelocity_, p - worldCenterOfMass());
  const btRigidBody& rb = *entry_->rb;
  // Despite its name, the Bullet call takes an offset from the centre of mass in world axes.
  return toGlm(rb.getVelocityInLocalPoint(toBt(p) - rb.getCenterOfMassPosition()));
}

float RigidBody::effectiveMass(const glm::vec3& p, const glm::vec3& direction) const {
  const float len = glm::length(direction);
  if (!entry_ || kinematic_ || !(len > 0.f)) return 0.f;
  // The denominator is the speed gained per unit of impulse, so its inverse is a mass. A push
  // through the centre of a 4 kg body gives 1 / 0.25 = 4; off centre the push can also turn the
  // body, and the result is then lower. The direction is normalised so that its length does not
  // count.
  const float denominator = entry_->rb->computeImpulseDenominator(toBt(p), toBt(direction / len));
  return denominator > 0.f ? 1.f / denominator : 0.f;
}

// Acting at the centre of mass leaves a zero arm, so the force does not turn the body.
void RigidBody::addForce(const glm::vec3& force, ForceMode mode) { addForceAtPosition(force, worldCenterOfMass(), mode); }

void RigidBody::addForceAtPosition(const glm::vec3& force, const glm::vec3& p, ForceMode mode) {
  if (!entry_ || kinematic_) return;
  btRigidBody& rb = *entry_->rb;
  // Bullet expects the point relative to the centre of mass, not as a world position.
  const btVector3 arm = toBt(p) - rb.getCenterOfMassPosition();
  if (mode == ForceMode::Impulse)
    rb.applyImpulse(toBt(force), arm);
  else
    rb.applyForce(toBt(force), arm);
  rb.activate(true);
}

void RigidBody::addTorque(const glm::vec3& torque, ForceMode mode) {
  if (!entry_ || kinematic_) return;
  btRigidBody& rb = *entry_->rb;
  if (mode == ForceMode::Impulse)
    rb.applyTorqueImpulse(toBt(torque));
  else
    rb.applyTorque(toBt(torque));
  rb.activate(true);
}

void RigidBody::movePosition(const glm::vec3& p) {
  transform().setPosition(p);
  // A kinematic body is not teleported, since a jump would skip the travel that pushes other
  // bodies aside.
  if (entry_ && !kinematic_) entry_->world->teleportBody(*entry_);
}

void RigidBody::moveRotation(const glm::quat& q) {
  transform().setRotation(q);
  if (entry_ && !kinematic_) entry_->world->teleportBody(*entry_);
}

void RigidBody::setSleepingAllowed(bool allowed) {
  if (sleepingAllowed_ == allowed) return;
  sleepingAllowed_ = allowed;
  if (entry_) entry_->world->updateBodyMode(*entry_);
}

bool RigidBody::isSleeping() const { return entry_ && entry_->rb->getActivationState() == ISLAND_SLEEPING; }

void RigidBody::wakeUp() {
  if (entry_) entry_->rb->activate(true);
}

}  // namespace engine
